#include "Platform/Instance/InstanceProof.h"

#include "Core/RuntimeFolder.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype kKeyBytes = 32;

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          count / qsizetype(sizeof(quint32)));
    return bytes;
}

QByteArray readKey(const QString &path)
{
    const auto file = RuntimeFolder::openPrivateFile(path, QIODevice::ReadOnly);
    if (!file)
        return {};
    const QByteArray key = file->read(kKeyBytes + 1);
    return key.size() == kKeyBytes ? key : QByteArray();
}
}

namespace InstanceProof
{
QByteArray sharedKey()
{
    // Asked on the bus object's thread (to prove this copy) and on the main one (to check another):
    // the two must not write the one temporary file at once.
    static QMutex making;
    const QMutexLocker locked(&making);
    const QString folder = RuntimeFolder::root();
    if (folder.isEmpty())
        return {};
    const QString path = folder + u"/instance.key"_s;
    if (QByteArray key = readKey(path); !key.isEmpty())
        return key;
    // Written whole beside it and linked into place, which fails when another copy got there
    // first: every copy ends up reading the one key, never half of one.
    const QString temporary = path + u".new-"_s + QString::number(::getpid());
    if (!RuntimeFolder::writePrivateFile(temporary, randomBytes(kKeyBytes)))
        return {};
    (void)::link(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
    ::unlink(QFile::encodeName(temporary).constData());
    return readKey(path);
}

QByteArray makeChallenge()
{
    return randomBytes(kKeyBytes);
}

QByteArray answer(const QByteArray &key, const QByteArray &challenge, const QString &busName)
{
    if (key.isEmpty() || challenge.isEmpty() || busName.isEmpty())
        return {};
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key);
    code.addData("nolvar-instance-proof\n");
    code.addData(challenge);
    code.addData("\n");
    code.addData(busName.toUtf8());
    return code.result();
}

bool isAnswer(const QByteArray &given, const QByteArray &key, const QByteArray &challenge, const QString &busName)
{
    const QByteArray expected = answer(key, challenge, busName);
    if (expected.isEmpty() || given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}
}
