#include "Core/StreamedVariantCheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMetaType>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// The type numbers older stream formats wrote, brought to today's as the decoder brings them.
// Only whether the result is one of the kinds below matters: the other renumberings (of the
// graphical types) lead to kinds that are refused either way.
int currentTypeId(quint32 written, QDataStream::Version version)
{
    constexpr quint32 userType4 = 127;
    constexpr quint32 userType5 = 1024;
    quint32 id = written;
    if (version < QDataStream::Qt_5_0) {
        if (id == userType4)
            id = userType5;
        else if (id >= 128 && id != userType5)
            id -= 97;
        else if (id >= 75 && id <= 86)
            id = 0xffff'ffff; // renumbered graphical types
    }
    if (version < QDataStream::Qt_6_0 && id == userType5)
        return QMetaType::User;
    return id > quint32(std::numeric_limits<int>::max()) ? -1 : int(id);
}

// Kinds whose decoding reads no further variant and allocates no more than the bytes it reads.
bool isPlain(int id)
{
    switch (id) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

SettingsRefusal neverWritten(const QString &kind)
{
    return {QT_TRANSLATE_NOOP("SettingsFileCheck", "the file holds a stored value of a kind Nolvar never writes (%1)"),
            {kind}};
}

SettingsRefusal damaged()
{
    return {QT_TRANSLATE_NOOP("SettingsFileCheck", "a stored value is cut short or damaged"), {}};
}

class Walker
{
public:
    Walker(const QByteArray &stream, QDataStream::Version version)
        : m_in(stream)
        , m_size(stream.size())
    {
        m_in.setVersion(version);
    }

    StreamedVariantCheck::Walk walk()
    {
        variant(1);
        return m_walk;
    }

private:
    bool refuse(const SettingsRefusal &why)
    {
        if (m_walk.refusal.isEmpty())
            m_walk.refusal = why;
        return false;
    }

    bool intact() { return m_in.status() == QDataStream::Ok || refuse(damaged()); }

    // The element count of a container, never more than the bytes left could hold: the decoder
    // reserves room for them all before it reads one.
    bool count(quint32 &n, qint64 smallestElement)
    {
        m_in >> n;
        if (!intact())
            return false;
        const qint64 left = m_size - m_in.device()->pos();
        if (qint64(n) > left / smallestElement)
            return refuse(
                {QT_TRANSLATE_NOOP("SettingsFileCheck", "a stored list claims %1 entries, more than it holds"),
                 {QString::number(n)}});
        return true;
    }

    bool container(int depth)
    {
        if (depth > StreamedVariantCheck::maximumDepth)
            return refuse({QT_TRANSLATE_NOOP("SettingsFileCheck", "the file nests lists or maps more than %1 deep"),
                           {QString::number(StreamedVariantCheck::maximumDepth)}});
        ++m_walk.containers;
        return true;
    }

    bool plain(int id)
    {
        const QMetaType type(id);
        void *value = type.create();
        const bool loaded = type.load(m_in, value);
        type.destroy(value);
        return (loaded || refuse(damaged())) && intact();
    }

    template <typename Element>
    bool elements(qint64 smallest)
    {
        quint32 n = 0;
        if (!count(n, smallest))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            Element element;
            m_in >> element;
            if (!intact())
                return false;
        }
        return true;
    }

    bool variant(int depth)
    {
        quint32 written = 0;
        m_in >> written;
        if (!intact())
            return false;
        int id = currentTypeId(written, QDataStream::Version(m_in.version()));
        if (m_in.version() >= QDataStream::Qt_4_2) {
            qint8 isNull = 0;
            m_in >> isNull;
        }
        if (id == QMetaType::User) {
            // A type given by name: the decoder looks the name up, so any spelling of a list or
            // a map leads where the number would.
            QByteArray name;
            m_in >> name;
            if (!intact())
                return false;
            id = QMetaType::fromName(name).id();
            if (id == QMetaType::UnknownType)
                return refuse(neverWritten(QString::fromLatin1(name)));
        }
        if (!intact())
            return false;
        switch (id) {
        case QMetaType::UnknownType:
            // Older formats follow an empty value with a text.
            return m_in.version() >= QDataStream::Qt_5_0 || elementsOfOne<QString>();
        case QMetaType::QVariantList: {
            quint32 n = 0;
            if (!container(depth) || !count(n, 4))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            quint32 n = 0;
            if (!container(depth) || !count(n, 8))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                QString key;
                m_in >> key;
                if (!intact() || !variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantPair:
            return container(depth) && variant(depth + 1) && variant(depth + 1);
        case QMetaType::QStringList:
            return elements<QString>(4);
        case QMetaType::QByteArrayList:
            return elements<QByteArray>(4);
        default:
            if (isPlain(id))
                return plain(id);
            const char *name = id > 0 ? QMetaType(id).name() : nullptr;
            return refuse(neverWritten(name ? QString::fromLatin1(name) : QString::number(written)));
        }
    }

    template <typename Element>
    bool elementsOfOne()
    {
        Element element;
        m_in >> element;
        return intact();
    }

    QDataStream m_in;
    qint64 m_size;
    StreamedVariantCheck::Walk m_walk;
};
}

namespace StreamedVariantCheck
{
Walk walk(const QByteArray &stream, QDataStream::Version version)
{
    return Walker(stream, version).walk();
}
}
