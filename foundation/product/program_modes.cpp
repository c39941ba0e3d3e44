/*
 * Converts program modes to and from their command-line switches, names their registry keys and
 * sets logging from the command line. One table serves both BuildModeSwitch and ParseModeSwitch,
 * while key names stand in a separate switch statement, so a new mode needs an entry in each. The
 * current product record must be filled in first, as pair fallback and logging read it.
 */
#include "foundation/product/program_modes.h"

#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"

#include <stdexcept>

namespace wf {

namespace {

struct ModeSwitch {
    int mode;
    const char16_t* switchText;
};

// In the order in which an argument is tested.
constexpr ModeSwitch Switches[] = {
    {ProgramModeTranslator, u"/trans"},
    {ProgramModeDictionary, u"/extdict"},
    {ProgramModePlugin, u"/trintplugin"},
    {ProgramModeFileTranslator, u"/trfile"},
};

QString switchOf(int mode) {
    for (const ModeSwitch& entry : Switches) {
        if (entry.mode == mode) return QString::fromUtf16(entry.switchText);
    }
    throw std::invalid_argument("Error");
}

} // namespace

QString GetModeKeyName(int mode) {
    switch (mode) {
    case ProgramModeTranslator: return QStringLiteral("Trans");
    case ProgramModePlugin: return QStringLiteral("TrIntPlugin");
    case ProgramModeDictionary: return QStringLiteral("ExtDict");
    case ProgramModeFileTranslator: return QStringLiteral("TrFile");
    default: throw std::invalid_argument("Error !!!");
    }
}

bool ParseModeSwitch(const QString& argument, int& mode, int& pair) {
    for (const ModeSwitch& entry : Switches) {
        const QStringView switchText(entry.switchText);
        if (!argument.startsWith(switchText, Qt::CaseInsensitive)) continue;
        // Only the prefix is tested: "/transende" leaves "ende" as the code, and a bare "/trans"
        // leaves an empty one.
        int parsed = LanguagePairOfCode(QStringView(argument).mid(switchText.size()));
        if (!IsLanguagePairEnabled(parsed, true)) {
            const TOBWAppConst& record = CurrentAppConst();
            parsed = record.UseDefaultPair ? record.DefaultPair : NoLanguagePair;
        }
        // Both outputs are set only after a match, so a failed parse leaves the caller's values
        // alone.
        mode = entry.mode;
        pair = parsed;
        return true;
    }
    return false;
}

QString BuildModeSwitch(int mode, int pair) {
    return switchOf(mode) + GetLanguagePairCode(pair);
}

void ApplyLogSwitches(const QStringList& commandLine) {
    TOBWAppConst& record = detail::currentAppConstForUpdate();
    record.LogEnabled = false;
    if (!record.TestBuild) return;
    // value(0) gives an empty name for an empty list, where at(0) would assert.
    const QString programFile = commandLine.value(0);
    for (qsizetype i = 1; i < commandLine.size(); ++i) {
        const QString& argument = commandLine.at(i);
        if (!argument.startsWith(u"/log", Qt::CaseInsensitive)) continue;
        record.LogEnabled = true;
        record.LogFileName = programFile + QStringLiteral(".log");
        // Five is the length of "/log:", so "/log:a.txt" gives "a.txt".
        if (argument.startsWith(u"/log:", Qt::CaseInsensitive)) record.LogFileName = argument.mid(5);
    }
}

} // namespace wf
