// A translator with a handful of texts of a made-up catalogue, each English source mapped to its
// translation whatever its context; a counted text is looked up as "source#count" first. Every
// other text stays English. Installed for as long as it lives, above every other catalogue.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

class MapTranslator final : public QTranslator
{
public:
    explicit MapTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MapTranslator() override { QCoreApplication::removeTranslator(this); }

    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        const QString source = QString::fromUtf8(sourceText);
        if (n >= 0) {
            if (const auto counted = m_texts.constFind(source + u'#' + QString::number(n)); counted != m_texts.cend())
                return *counted;
        }
        return m_texts.value(source);
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};
