/*
 * Works out the folder for speaker models and words the messages about it; the explanation embeds
 * the placement advice, which in turn embeds the shortened path.
 */
#include "Platform/Onnx/SpeakerModelFolder.h"

#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString SpeakerModelFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/models"_s;
}

QString SpeakerModelFolder::shownPath()
{
    const QString folder = QDir::cleanPath(path());
    const QString home = QDir::cleanPath(QDir::homePath());
    // The added slash keeps a sibling folder whole: with home /home/ab, /home/ab/x becomes ~/x but
    // /home/abc/x stays as it is.
    if (home != u"/"_s && folder.startsWith(home + u'/'))
        return u"~"_s + folder.mid(home.size());
    return folder;
}

QString SpeakerModelFolder::placementAdvice()
{
    // One arg() call fills all three markers, so a percent sequence inside the path is not taken
    // for a marker.
    return QCoreApplication::translate("SpeakerModelFolder", "Place a speaker model (%1 or %2) in %3.")
        .arg(QString::fromLatin1(ECAPASpeakerEmbedder::modelFileName),
             QString::fromLatin1(WeSpeakerEmbedder::modelFileName), shownPath());
}

QString SpeakerModelFolder::missingTitle()
{
    return QCoreApplication::translate("SpeakerModelFolder", "Speaker model missing");
}

QString SpeakerModelFolder::missingExplanation()
{
    return QCoreApplication::translate("SpeakerModelFolder",
                                       "No speaker model is installed, so your voice cannot be told from others. %1")
        .arg(placementAdvice());
}
