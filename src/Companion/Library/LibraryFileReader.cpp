/*
 * Turns a file into text in two steps: readText() bounds the size and reads the bytes, then
 * decode() tries UTF-8 and turns to ICU only when that fails. Failures come back as values
 * carrying a translated message, and nothing is kept between calls.
 */
#include "Companion/Library/LibraryFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <unicode/ucsdet.h>

#include <memory>

namespace
{
std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // Invalid bytes become replacement characters rather than stopping the decoder, so only this
    // flag tells. A lone 0xE9 before a space, for instance, sends the file on to detection.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> detected(const QByteArray &bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), ucsdet_close);
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU keeps a pointer to these bytes, so they must outlive the detector, which in turn owns
    // the match.
    ucsdet_setText(detector.get(), bytes.constData(), int32_t(bytes.size()), &status);
    const UCharsetMatch *match = ucsdet_detect(detector.get(), &status);
    if (U_FAILURE(status) || !match)
        return std::nullopt;
    // First ask for the length, then convert.
    const int32_t length = ucsdet_getUChars(match, nullptr, 0, &status);
    // Asking with no buffer reports an overflow, which counts as a failure in ICU and is expected
    // here. The status is then reset, since ICU calls do nothing when handed a failed one.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    status = U_ZERO_ERROR;
    QString text(length, Qt::Uninitialized);
    ucsdet_getUChars(match, reinterpret_cast<UChar *>(text.data()), length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return text;
}
}

std::optional<QString> LibraryFileReader::decode(const QByteArray &bytes)
{
    if (auto text = strictUtf8(bytes))
        return text;
    return detected(bytes);
}

Outcome<QString, LibraryReadFailure> LibraryFileReader::readText(const QString &path)
{
    const auto failed = [](const QString &description) {
        return LibraryReadFailure{tr("Couldn’t read the file: %1").arg(description)};
    };
    const QFileInfo info(path);
    if (info.exists() && info.size() > maxFileBytes)
        return failed(tr("it is larger than 4 MB."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    // The file may have grown since it was measured: never read past the cap.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    // The one extra byte shows the excess: 4194304 bytes pass, 4194305 do not.
    if (bytes.size() > maxFileBytes)
        return failed(tr("it is larger than 4 MB."));
    if (auto text = decode(bytes))
        return *text;
    return failed(tr("its text encoding is not recognised."));
}
