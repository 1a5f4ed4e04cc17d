// Finds the triggers of the user's enabled snippets in a transcript, ranks overlapping finds,
// replaces the winners by markers before polish, and puts the bodies back afterwards.
#pragma once

#include "Networking/SnippetExpansionPayload.h"
#include "Voice/Roads/Text/SnippetHit.h"
#include "Voice/Roads/Text/SnippetVariableSources.h"
#include "Voice/Roads/Text/WholeWordPatternCache.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Clock;
class ModelContainer;

class SnippetMatcher
{
public:
    // At most this many snippets, the most recently used first, are read per detection.
    static constexpr int kFetchLimit = 1000;
    // Opens every marker in a text sent for polish.
    static constexpr char16_t kMarkerPrefix[] = u"⟦S:";

    struct Substitution {
        QString markedTranscript;
        // One per marker, in text order.
        QList<SnippetExpansionPayload> expansions;
    };

    // `sources` and `clock` feed the variables of the bodies at substitution.
    SnippetMatcher(ModelContainer &container, SnippetVariableSources sources, Clock &clock);

    // The hits of the snippets that apply to the host (none given: every snippet; an empty
    // host: only snippets valid everywhere), overlap-free, in text order. Reads the store.
    [[nodiscard]] QList<SnippetHit> detect(const QString &transcript, const std::optional<QString> &hostApplicationID);
    // Whether any snippet is switched on, whatever its scope; false when the store fails.
    [[nodiscard]] bool hasActiveSnippets() const;

    // The NFC transcript with every hit replaced by a marker unique within it, and each marker's
    // body with its variables resolved. Without hits: the transcript exactly as given.
    [[nodiscard]] Substitution substituteMarkers(const QString &transcript, const QList<SnippetHit> &hits,
                                                 const std::optional<QString> &hostApplicationID) const;
    // Every marker left in a polished text becomes its expansion's body, or nothing when unknown;
    // the result is trimmed. A text without the marker prefix comes back untouched.
    [[nodiscard]] static QString stripLeftoverMarkers(const QString &text,
                                                      const QList<SnippetExpansionPayload> &expansions);
    // Longer triggers first, then more used, then more recently used, then earlier; a hit that
    // overlaps one already kept is dropped. The survivors come back in text order.
    [[nodiscard]] static QList<SnippetHit> resolveOverlaps(QList<SnippetHit> hits);
    // The first of the 8-, 16-, 24- and 32-digit markers of the id not in `used`; past those,
    // the 32 digits followed by the number of markers used.
    [[nodiscard]] static QString makeMarker(const QUuid &snippetID, const QSet<QString> &used);

    // The fingerprint of the snippet set the compiled triggers belong to (0 before any).
    [[nodiscard]] quint64 cachedFingerprint() const { return m_patterns.fingerprint(); }

private:
    struct LoadedSnippet {
        QUuid id;
        QString normalisedKey;
        QString body;
        qint64 useCount = 0;
        std::optional<QDateTime> lastUsedAt;
        QString mode;
    };
    struct LoadedSet {
        QList<LoadedSnippet> snippets;
        quint64 fingerprint = 0;
    };

    [[nodiscard]] LoadedSet loadSnippetsAndFingerprint(const std::optional<QString> &hostApplicationID) const;

    ModelContainer &m_container;
    SnippetVariableSources m_sources;
    Clock &m_clock;
    WholeWordPatternCache m_patterns;
};
