/*
 * Holds the built-in prompt templates as one constant list and finds a template in it by id. The
 * list is the only place where templates are defined, and the lookup scans it directly, so a new
 * row can be found without registering it anywhere else. Ids also leave this code: the attribution
 * store saves them for each installed snippet and later asks here whether they still exist. An id
 * therefore has to stay the same once snippets have been attributed to it, while a removed row
 * simply stops being found.
 */
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"

using namespace Qt::StringLiterals;

// Each row gives an id, a title, a short start phrase and the body, in that order. A body is a run
// of adjacent string literals that the compiler joins into one, with the suffix on the last piece
// turning the whole run into a QString. A comma slipped in between two pieces would end the body
// early and pass the rest as a further initializer. Line breaks exist only where "\n" is written,
// so a piece without it runs straight into the next, and bodies end without a trailing newline.
const QList<PromptTemplateDefinition> &PromptTemplateCatalog::all()
{
    // Bodies are written in the first person of the user who dictates: the snippet stands in for
    // what they would have said to an AI coding assistant.
    static const QList<PromptTemplateDefinition> templates{
        {u"debug-fix"_s,
         u"Debug a bug"_s,
         u"start debug brief"_s,
                 u"Task: Fix the bug described in my dictation.\n"
                 u"\n"
                 u"Problem:\n"
                 u"- Summarize the observed behavior precisely.\n"
                 u"\n"
                 u"Expected behavior:\n"
                 u"- State what should happen instead.\n"
                 u"\n"
                 u"Reproduction:\n"
                 u"- Extract the steps and relevant environment details I mention.\n"
                 u"\n"
                 u"Constraints:\n"
                 u"- Preserve existing behavior outside the fix.\n"
                 u"- Do not invent missing requirements.\n"
                 u"\n"
                 u"Before editing, inspect the relevant code and identify the likely root cause. Implement the smallest complete fix, add or update meaningful regression coverage, run the relevant checks, and report the cause, change, and verification."_s},
        {u"build-feature"_s,
         u"Build a feature"_s,
         u"start feature brief"_s,
                 u"Goal:\n"
                 u"- Turn my description into one clear product outcome.\n"
                 u"\n"
                 u"User flow:\n"
                 u"- Capture the trigger, expected behavior, empty/loading/error states, and completion state.\n"
                 u"\n"
                 u"Constraints:\n"
                 u"- Preserve the current design system and established architecture.\n"
                 u"- Reuse existing components and services where appropriate.\n"
                 u"- Do not invent scope I did not request.\n"
                 u"\n"
                 u"Inspect the current implementation first. Then implement the complete user-facing flow, verify it with the most relevant checks, and explain any material tradeoffs."_s},
        {u"refactor-safely"_s,
         u"Refactor safely"_s,
         u"start refactor brief"_s,
                 u"Refactor target:\n"
                 u"- Identify the code and problem described in my dictation.\n"
                 u"\n"
                 u"Invariants:\n"
                 u"- Preserve observable behavior, public interfaces, analytics names, and persisted data unless I explicitly request a change.\n"
                 u"\n"
                 u"Desired result:\n"
                 u"- State the simpler structure or responsibility boundary I want.\n"
                 u"\n"
                 u"Inspect callers and tests before editing. Make the refactor in reviewable steps, remove obsolete code, run focused regression checks, and call out any behavior that could not be proven equivalent."_s},
        {u"write-tests"_s,
         u"Write meaningful tests"_s,
         u"start test brief"_s,
                 u"Behavior under test:\n"
                 u"- Extract the contract and failure modes from my dictation.\n"
                 u"\n"
                 u"Test cases:\n"
                 u"- Cover the main success path, the stated edge cases, and the regression that motivated this task.\n"
                 u"\n"
                 u"Requirements:\n"
                 u"- Test observable behavior rather than implementation details.\n"
                 u"- Reuse the repository's existing test style and fixtures.\n"
                 u"- Avoid tests that merely repeat the production code.\n"
                 u"\n"
                 u"Inspect the implementation and nearby tests, add the smallest meaningful test set, run it, and report what the tests prove."_s},
        {u"review-changes"_s,
         u"Review code changes"_s,
         u"start code review"_s,
                 u"Review the changes I describe or provide.\n"
                 u"\n"
                 u"Focus on:\n"
                 u"- User-visible regressions and incorrect behavior.\n"
                 u"- Data loss, security, privacy, concurrency, and migration risks.\n"
                 u"- Missing validation for behavior that materially changed.\n"
                 u"\n"
                 u"Check the surrounding code and established project conventions before judging the diff. Report only actionable findings, ordered by severity, with a concrete trigger and consequence for each. If there are no findings, say so and state the remaining verification limits."_s},
        {u"performance-investigation"_s,
         u"Investigate performance"_s,
         u"start performance investigation"_s,
                 u"Performance problem:\n"
                 u"- Capture where the slowdown occurs, how often, and what the user experiences.\n"
                 u"\n"
                 u"Evidence:\n"
                 u"- Record the measurements, logs, device details, and reproduction conditions I mention.\n"
                 u"\n"
                 u"Investigate before optimizing. Identify the dominant cost, distinguish measured facts from hypotheses, and avoid broad rewrites. Implement the highest-impact safe improvement, compare before and after with the same workload, and report the measured result and remaining bottlenecks."_s},
        {u"plan-implementation"_s,
         u"Plan an implementation"_s,
         u"start implementation plan"_s,
                 u"Objective:\n"
                 u"- Restate the outcome from my dictation.\n"
                 u"\n"
                 u"Current context:\n"
                 u"- Capture the relevant system, constraints, and decisions already made.\n"
                 u"\n"
                 u"Produce a concrete implementation plan based on the actual codebase. Name the components that need to change, dependencies between steps, migration or rollout concerns, and the checks that prove completion. Resolve routine choices from repository evidence and list only uncertainties that truly block execution."_s},
        {u"ui-polish"_s,
         u"Polish a UI"_s,
         u"start interface polish"_s,
                 u"Screen or flow:\n"
                 u"- Identify the interface and user goal from my dictation.\n"
                 u"\n"
                 u"Problems noticed:\n"
                 u"- Capture the visual, interaction, responsive, and accessibility issues I mention.\n"
                 u"\n"
                 u"Preserve the product's existing visual language. Inspect the screen at its real desktop and mobile sizes, fix hierarchy, spacing, typography, states, and interaction details, then compare the result in the running product. Avoid decorative changes that do not improve comprehension or use."_s},
    };
    // The list is built on first use and lives until the program ends, so callers may keep the
    // reference. Its order is the order of the rows above.
    return templates;
}

// Returns a copy, so the caller's definition does not depend on the list. Copying is cheap for the
// text because QString shares its data until one side is modified. The search is linear, which
// suits a list this short.
std::optional<PromptTemplateDefinition> PromptTemplateCatalog::templateByID(const QString &id)
{
    for (const PromptTemplateDefinition &definition : all()) {
        // The comparison is exact and case-sensitive: "debug-fix" matches the first row,
        // "Debug-Fix" matches none. If two rows had the same id, the earlier would win and the
        // later could not be reached, so ids must be unique.
        if (definition.id == id)
            return definition;
    }
    // An unknown id is an ordinary result and not an error: the attribution store relies on it to
    // give no source for a snippet whose template is gone.
    return std::nullopt;
}
