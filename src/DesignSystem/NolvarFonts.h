// Makes the interface's seven faces usable by this process alone, from the font files compiled in
// under :/Nolvar/Fonts. Nothing is installed for the user; the faces go with the process.
#pragma once

#include <QString>

class NolvarFonts
{
public:
    // `resourceRoot` holds the files, each named after its face with ".ttf": in its "Fonts"
    // folder, or else at the root itself.
    explicit NolvarFonts(QString resourceRoot = QStringLiteral(":/Nolvar"));

    // Registers every face it finds, in the faces' order; a face whose file is missing or broken
    // gets one console line and the others still register. Only the first call does anything,
    // even when it found nothing: a failed registration is not retried in the same process.
    void registerFaces();

    // The application's faces, registered once per process before any window is built.
    static void registerBundled();

private:
    [[nodiscard]] QString locate(const QString &fileName) const;

    QString m_root;
    bool m_didRegister = false;
};
