#include "Platform/Onnx/SpeakerModelFolder.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString SpeakerModelFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/models"_s;
}
