// The chips inside the pill: which chips the answer's row and the polish editor's row show, in
// which order, which one is highlighted for what is applied (or drafted), and the labels the
// pill's width is measured from.
#include "DynamicIsland/Panel/IslandChipRows.h"
#include "DynamicIsland/Panel/IslandPillMetrics.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Builds chip rows from hand-written tones and drafts, flattens each row to short strings and
// compares the whole list with the expected one. The answer row and the editor row each have a
// table of cases, whose columns carry optionals, enums and structs through QVariant, hence the
// metatype declarations here. The flattened form holds a chip's action, key and highlight but none
// of its wording, so labels, tooltips, accessible names and the measured pill width are checked in
// separate slots. Both rows draw on the same constant list of tones, and no window is needed.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(PolishStyleSource)
Q_DECLARE_METATYPE(PolishEditDraft)
Q_DECLARE_METATYPE(LocalizedTone)

namespace
{
// An empty key makes a tone that the rows leave out, whatever its display name.
LocalizedTone tone(const QString &key, const QString &display, const QString &description = {})
{
    LocalizedTone item;
    item.key = key;
    item.display = display;
    item.description = description;
    return item;
}

// "raw", "tone:formal", "style:samples", "intensity:tidy"; a "*" marks the selected chip.
QStringList describe(const QList<IslandChip> &chips)
{
    QStringList list;
    for (const IslandChip &chip : chips) {
        QString text;
        // There is no default case: an action outside these four would leave the text empty and
        // show up as a mismatch in the comparison.
        switch (chip.action) {
        case IslandChip::Action::revertToRaw:
            text = u"raw"_s;
            break;
        case IslandChip::Action::tone:
            // The editor's chip for no tone has an empty key, so it reads "tone:", or "tone:*"
            // when it is selected.
            text = u"tone:"_s + chip.key;
            break;
        case IslandChip::Action::styleSource:
            text = u"style:"_s + chip.key;
            break;
        case IslandChip::Action::intensity:
            text = u"intensity:"_s + chip.key;
            break;
        }
        list.append(chip.selected ? text + u"*"_s : text);
    }
    return list;
}

// The keyless tone sits between the two usable ones, so a row built from this list shows both that
// it is dropped and that its neighbours keep their order.
const QList<LocalizedTone> loaded{tone(u"friendly"_s, u"Friendly"_s, u"Warm and light"_s), tone({}, u"None"_s),
                                  tone(u"formal"_s, u"Formal"_s, u"Buttoned up"_s)};
}

class TestIslandChipRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerRow_data()
    {
        QTest::addColumn<QList<LocalizedTone>>("tones");
        QTest::addColumn<std::optional<QString>>("activeKey");
        QTest::addColumn<PolishStyleSource>("source");
        QTest::addColumn<bool>("samples");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QStringList>("chips");
        // This local hides the helper function of the same name, which is why a row below has to
        // call it as ::tone.
        const auto tone = PolishStyleSource::Tone;
        const auto samples = PolishStyleSource::Samples;
        const std::optional<QString> none;
        // This key stands for the raw transcript rather than a tone: it moves the highlight to the
        // first chip, even though the source is still Tone.
        const std::optional<QString> raw = u"__raw__"_s;
        const std::optional<QString> formal = u"formal"_s;
        QTest::newRow("no tones loaded: the fallback ones")
            << QList<LocalizedTone>() << none << tone << false << false
            << QStringList{u"raw"_s, u"tone:casual"_s, u"tone:formal"_s, u"tone:work_casual"_s, u"tone:punchy"_s};
        QTest::newRow("tones without a key are left out, the others keep their order")
            << loaded << formal << tone << false << false
            << QStringList{u"raw"_s, u"tone:friendly"_s, u"tone:formal*"_s};
        QTest::newRow("every tone without a key: no tone chip")
            << QList<LocalizedTone>{::tone({}, u"A"_s), ::tone({}, u"B"_s)} << none << tone << false << false
            << QStringList{u"raw"_s};
        QTest::newRow("the raw transcript applied") << loaded << raw << tone << true << true
                                                    << QStringList{u"raw*"_s, u"tone:friendly"_s, u"tone:formal"_s,
                                                                   u"style:samples"_s, u"style:custom_prompt"_s};
        // The active key is still "formal", but the source decides: the star goes to the samples
        // chip and "tone:formal" stays plain.
        QTest::newRow("samples applied: not the tone of the same key")
            << loaded << formal << samples << true << false
            << QStringList{u"raw"_s, u"tone:friendly"_s, u"tone:formal"_s, u"style:samples*"_s};
        QTest::newRow("samples applied without a samples chip: nothing highlighted")
            << loaded << formal << samples << false << false
            << QStringList{u"raw"_s, u"tone:friendly"_s, u"tone:formal"_s};
        QTest::newRow("custom prompt applied") << loaded << none << PolishStyleSource::CustomPrompt << true << true
                                               << QStringList{u"raw"_s, u"tone:friendly"_s, u"tone:formal"_s,
                                                              u"style:samples"_s, u"style:custom_prompt*"_s};
    }
    void answerRow()
    {
        QFETCH(QList<LocalizedTone>, tones);
        QFETCH(std::optional<QString>, activeKey);
        QFETCH(PolishStyleSource, source);
        QFETCH(bool, samples);
        QFETCH(bool, prompt);
        QFETCH(QStringList, chips);
        // Whole lists are compared, so a missing, extra or reordered chip fails as surely as a
        // misplaced star.
        QCOMPARE(describe(IslandAnswerChips::row(tones, activeKey, source, samples, prompt)), chips);
    }

    // What each chip says and offers for help; the measured labels are exactly the shown ones.
    void answerChipTexts()
    {
        const QList<IslandChip> fallback = IslandAnswerChips::row({}, std::nullopt, PolishStyleSource::Tone, true, true);
        // The positions matter to the checks below: 0 is raw, 1 to 4 are the fallback tones, 5 is
        // samples and 6 is the custom prompt. The extra parentheses keep the macro from splitting
        // the braced list at its commas.
        QCOMPARE(IslandChips::labels(fallback),
                 (QStringList{u"Raw"_s, u"Casual"_s, u"Formal"_s, u"Work casual"_s, u"Punchy"_s, u"✨ My samples"_s,
                              u"📝 Custom"_s}));
        QCOMPARE(fallback.at(0).tooltip, u"Revert to the unpolished transcribed text"_s);
        // The fallback tones bring no description, so their tooltips stay empty.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(fallback.at(i).tooltip, QString());
        QCOMPARE(fallback.at(5).accessibleName, u"Polish using my samples"_s);
        QCOMPARE(fallback.at(6).accessibleName, u"Polish using my custom prompt"_s);
        const QList<IslandChip> withTones = IslandAnswerChips::row(loaded, std::nullopt, PolishStyleSource::Tone, false, false);
        // Position 1 is the first loaded tone, right after raw; its description becomes the
        // tooltip.
        QCOMPARE(withTones.at(1).tooltip, u"Warm and light"_s);
    }

    void editorRow_data()
    {
        QTest::addColumn<PolishEditDraft>("draft");
        QTest::addColumn<QList<LocalizedTone>>("tones");
        QTest::addColumn<QStringList>("chips");
        // Each draft below is a copy of the one before with a few fields changed, so an edit here
        // carries on into the later rows.
        PolishEditDraft intensity;
        intensity.intensity = PolishIntensity::Tidy;
        intensity.toneKey = u"formal"_s;
        QTest::newRow("intensity step: exactly the drafted one")
            << intensity << loaded
            << QStringList{u"intensity:fast"_s, u"intensity:clean"_s, u"intensity:tidy*"_s, u"intensity:rewrite"_s};
        PolishEditDraft toneStep = intensity;
        toneStep.step = PolishEditStep::tone;
        QTest::newRow("tone step: the off chip first, keyless tones dropped")
            << toneStep << loaded << QStringList{u"tone:"_s, u"tone:friendly"_s, u"tone:formal*"_s};
        PolishEditDraft off = toneStep;
        off.toneKey.clear();
        // Entries holding only whitespace count as no samples, and the prompt below is treated
        // alike, so neither style chip appears.
        off.sampleMessages = {u"  "_s, u"\n"_s};
        off.customPrompt = u" \n "_s;
        // With no tones loaded the editor falls back to the same four as the answer row, but in
        // another order: work_casual comes before formal here.
        QTest::newRow("no tone drafted; blank samples and prompt hide their chips")
            << off << QList<LocalizedTone>()
            << QStringList{u"tone:*"_s, u"tone:casual"_s, u"tone:work_casual"_s, u"tone:formal"_s, u"tone:punchy"_s};
        PolishEditDraft samples = off;
        samples.polishStyleSource = PolishStyleSource::Samples;
        // One message with text among blank ones is enough to bring the samples chip back. The
        // tone key is still empty from the previous draft, yet the off chip loses its star because
        // the source is now Samples.
        samples.sampleMessages = {u""_s, u"See you at 5"_s};
        samples.customPrompt = u"Short."_s;
        QTest::newRow("samples drafted: no tone highlighted")
            << samples << loaded
            << QStringList{u"tone:"_s, u"tone:friendly"_s, u"tone:formal"_s, u"style:samples*"_s,
                           u"style:custom_prompt"_s};
    }
    void editorRow()
    {
        QFETCH(PolishEditDraft, draft);
        QFETCH(QList<LocalizedTone>, tones);
        QFETCH(QStringList, chips);
        QCOMPARE(describe(IslandEditPolishChips::row(draft, tones)), chips);
    }

    // The editor's pill is measured from its labels, the off chip as "(off)".
    void editorMeasuredLabels()
    {
        // A fresh draft starts at the intensity step, so the loaded tones play no part in its
        // labels.
        PolishEditDraft draft;
        QCOMPARE(IslandEditPolishChips::measuredLabels(draft, loaded),
                 (QStringList{u"Fast"_s, u"Clean"_s, u"Tidy"_s, u"Rewrite"_s}));
        draft.step = PolishEditStep::tone;
        // The off chip is drawn with a dash but measured as "(off)", so for this chip the drawn
        // and measured labels differ on purpose.
        QCOMPARE(IslandChips::labels(IslandEditPolishChips::row(draft, loaded)).first(), u"—"_s);
        const QStringList measured = IslandEditPolishChips::measuredLabels(draft, loaded);
        QCOMPARE(measured, (QStringList{u"(off)"_s, u"Friendly"_s, u"Formal"_s}));
        // The pill is never narrower than 180 here; beyond that it is the chip row's width rounded
        // up plus 8. A row of 150.2 would give 159 and so stay at 180, while one of 200.3 would
        // give 209.
        QCOMPARE(IslandPillMetrics::pillSize(IslandState::editingPolish(draft), {{}, measured}).width(),
                 std::max(180.0, std::ceil(IslandPillMetrics::measuredChipRowWidth(measured, 10, 6, 8)) + 8));
    }
};

QTEST_MAIN(TestIslandChipRows)
#include "tst_island_chip_rows.moc"
