// A translator into a made-up language whose every text is twice as long as the English one, to
// show which layouts hold the longer texts of real languages. Installed for as long as it lives,
// above every other catalogue.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

class PseudoTranslator final : public QTranslator
{
public:
    PseudoTranslator() { QCoreApplication::installTranslator(this); }
    ~PseudoTranslator() override { QCoreApplication::removeTranslator(this); }

    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        return doubled(source);
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

    // The pseudo language's text for `source`.
    [[nodiscard]] static QString doubled(const QString &source) { return source.isEmpty() ? source : source + source; }
};
