/*
 * Provides desktop helpers: folder lookup, modifier conversion, simulated typing, opening files,
 * mail and web pages, charset names, and the quoting used in desktop entries. Several actions are
 * split in two, with one function building a plain value, such as a stroke list or URL, and
 * another handing it to the installed keyboard service or shell launcher. The desktop-entry
 * functions form writer and reader pairs, QuoteDesktopExecArgument with SplitDesktopExec and
 * EscapeDesktopValue with UnescapeDesktopValue, so a change to one side must be matched in the
 * other.
 */
#include "foundation/desktop/shell_routines.h"

#include "foundation/encodings/html_text.h"
#include "foundation/language/language_table.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "platform/desktop_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <array>

namespace wf {

namespace {

// An empty folder stays empty; adding the slash would turn "no folder" into the root directory.
QString withDelimiter(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

struct CharsetRecord {
    const char* name;
    int number;
};

constexpr std::array<CharsetRecord, 19> Charsets{{
    {"ANSI_CHARSET", 0},        {"DEFAULT_CHARSET", 1},     {"SYMBOL_CHARSET", 2},
    {"SHIFTJIS_CHARSET", 128},  {"HANGEUL_CHARSET", 129},   {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},     {"JOHAB_CHARSET", 130},
    {"HEBREW_CHARSET", 177},    {"ARABIC_CHARSET", 178},    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},   {"VIETNAMESE_CHARSET", 163}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238}, {"RUSSIAN_CHARSET", 204},  {"MAC_CHARSET", 77},
    {"BALTIC_CHARSET", 186},
}};

// Virtual keys of the navigation markers 240..249.
constexpr std::array<int, 10> NavigationKeys{36, 35, 38, 40, 37, 39, 33, 34, 45, 46};
constexpr int KeyShift = 16;
constexpr int KeyCtrl = 17;
constexpr int KeyAlt = 18;

// The stroke is passed by value, so its Down flag can be set for the press and then cleared for
// the release.
void pressAndRelease(std::vector<TKeyStroke>& strokes, TKeyStroke stroke) {
    stroke.Down = true;
    strokes.push_back(stroke);
    stroke.Down = false;
    strokes.push_back(stroke);
}

// Characters that must be quoted in a desktop-entry Exec argument.
bool needsQuotes(const QString& argument) {
    // Without quotes an empty argument would vanish when the line is split again.
    if (argument.isEmpty()) return true;
    for (QChar c : argument) {
        if (QStringView(u" \t\n\"'\\><~|&;$*?#()`").contains(c)) return true;
    }
    return false;
}

} // namespace

QString GetSpecialFolder(int folderId) {
    switch (folderId) {
    case FolderDesktop:
    case FolderCommonDesktop:
        return withDelimiter(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case FolderPrograms:
        return withDelimiter(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    case FolderCommonPrograms: {
        const QStringList all = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
        // Qt lists the writable user folder first, so a list with one entry holds no shared folder
        // and the result is empty.
        return withDelimiter(all.size() > 1 ? all.last() : QString());
    }
    case FolderAppData:
        return withDelimiter(GetDataFolder(CurrentProductId()));
    default:
        return QString();
    }
}

// Bits are translated one by one, so any bit other than these three is dropped.
int ShiftStateToHotKeyModifiers(int shiftState) {
    int modifiers = 0;
    if (shiftState & ShiftStateShift) modifiers |= HotKeyModShift;
    if (shiftState & ShiftStateAlt) modifiers |= HotKeyModAlt;
    if (shiftState & ShiftStateCtrl) modifiers |= HotKeyModControl;
    return modifiers;
}

int HotKeyModifiersToShiftState(int modifiers) {
    int state = 0;
    if (modifiers & HotKeyModShift) state |= ShiftStateShift;
    if (modifiers & HotKeyModAlt) state |= ShiftStateAlt;
    if (modifiers & HotKeyModControl) state |= ShiftStateCtrl;
    return state;
}

int GetKeyboardShiftState() {
    const TKeyboardState keys = InstalledKeyboardService().State();
    int state = 0;
    if (keys.Ctrl) state |= ShiftStateCtrl;
    if (keys.Alt) state |= ShiftStateAlt;
    // Caps Lock inverts Shift: Caps Lock alone counts as Shift, and both together cancel out.
    // AnyModifierDown ignores Caps Lock.
    if (keys.Shift != keys.CapsLock) state |= ShiftStateShift;
    return state;
}

bool AnyModifierDown() {
    const TKeyboardState keys = InstalledKeyboardService().State();
    return keys.Ctrl || keys.Alt || keys.Shift;
}

void WaitMilliseconds(int milliseconds) {
    // A negative time is raised to 0, because QDeadlineTimer takes -1 as "never expires".
    QDeadlineTimer deadline(std::max(0, milliseconds));
    // The body runs once even for a wait of 0, so pending events still get a turn. Event handlers
    // can run during the wait, and callers must expect state to change.
    do {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
        else
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, deadline.remainingTime())));
    } while (!deadline.hasExpired());
}

// Each character of the script is an instruction chosen by its code. The branches run in ascending
// order and rely on the earlier ones having taken the lower codes; codes above 255 are skipped.
std::vector<TKeyStroke> ExpandKeyScript(const QString& script) {
    std::vector<TKeyStroke> strokes;
    bool modifierHeld = false;
    for (QChar c : script) {
        const char16_t code = c.unicode();
        // Up to 109 the code is itself the virtual key: 65 presses and releases A.
        if (code <= 109) {
            pressAndRelease(strokes, {code, QChar(), true, false});
        } else if (code <= 227) {
            pressAndRelease(strokes, {0, c, true, !modifierHeld});
        } else if (code <= 239) {
            // 228 becomes 112, which is F1, and 239 becomes 123, which is F12.
            pressAndRelease(strokes, {code - 116, QChar(), true, false});
        } else if (code <= 249) {
            pressAndRelease(strokes, {NavigationKeys[code - 240], QChar(), true, false});
        } else if (code <= 255) {
            const int key = code <= 251 ? KeyShift : (code <= 253 ? KeyCtrl : KeyAlt);
            // Even codes press and odd codes release: 250 and 251 are Shift, 252 and 253 Ctrl, 254
            // and 255 Alt. Nothing is released automatically, so a script must contain the odd
            // code too.
            const bool down = (code % 2) == 0;
            strokes.push_back({key, QChar(), down, false});
            modifierHeld = down;
        }
    }
    return strokes;
}

bool SendKeyStrokes(const QString& script) {
    const std::vector<TKeyStroke> strokes = ExpandKeyScript(script);
    // An empty script counts as success and does not reach the keyboard service.
    return strokes.empty() || InstalledKeyboardService().SendKeys(strokes);
}

bool SendMarkerKeyStroke() { return SendKeyStrokes(QString(QChar(KeyScriptAltUp))); }

bool ShellOpen(const QString& file, const QString& parameters) {
    if (file.isEmpty()) return false;
    ShellLauncher& launcher = InstalledShellLauncher();
    // With parameters the file is started as a program and receives them as a split argument list;
    // without them it is opened as a URL.
    if (!parameters.isEmpty()) return launcher.StartProgram(file, QProcess::splitCommand(parameters));
    // A plain path goes through fromLocalFile, since parsing it as a URL would treat "#" or "?" in
    // a file name as a separator.
    const QUrl url = file.contains(QLatin1String("://")) || file.startsWith(QLatin1String("mailto:"))
                         ? QUrl(file)
                         : QUrl::fromLocalFile(file);
    return launcher.OpenUrl(url);
}

QUrl BuildMailUrl(const QString& body, const QString& address, const QString& subject) {
    // The address keeps its "@" and dots; anything that would end it ("?", "&", "#", blanks) is encoded.
    QByteArray text = "mailto:" + QUrl::toPercentEncoding(address, "@+") + "?";
    if (!subject.isEmpty()) text += "subject=" + QUrl::toPercentEncoding(subject) + "&";
    QString normalised = body;
    // CRLF pairs are replaced first; otherwise each would become two line breaks. "a\r\nb\rc" ends
    // up as "a%0D%0Ab%0D%0Ac".
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QByteArray encodedBody;
    const QStringList lines = normalised.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) encodedBody += "%0D%0A";
        encodedBody += QUrl::toPercentEncoding(lines[i]);
    }
    text += "body=" + encodedBody;
    // The text is already percent-encoded, so it is read as encoded to avoid escaping the "%"
    // signs again.
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool OpenMailMessage(const QString& body, const QString& address, const QString& subject) {
    return InstalledShellLauncher().OpenUrl(BuildMailUrl(body, address, subject));
}

QUrl BuildWikipediaUrl(const QString& word, int language) {
    // A language without a two-letter code falls back to the English site.
    const QString code = LangConsts(language).Code2.isEmpty() ? QStringLiteral("en") : LangConsts(language).Code2;
    return QUrl::fromEncoded(QStringLiteral("https://%1.wikipedia.org/wiki/%2").arg(code, UrlEncodeUTF8(word)).toUtf8(),
                             QUrl::StrictMode);
}

bool OpenWikipedia(const QString& word, int language) {
    return InstalledShellLauncher().OpenUrl(BuildWikipediaUrl(word, language));
}

QString CharsetName(int charset) {
    for (const CharsetRecord& record : Charsets) {
        if (record.number == charset) return QString::fromLatin1(record.name);
    }
    return QStringLiteral("Unknown charset %1").arg(charset);
}

int CharsetOfName(const QString& name) {
    for (const CharsetRecord& record : Charsets) {
        if (name == QLatin1String(record.name)) return record.number;
    }
    // Failure is -1 because 0 is a valid charset number. The match is exact and case-sensitive.
    return -1;
}

// Doubles each "%", then adds quotes only where needed: 50% becomes 50%% without quotes, while a$b
// becomes "a\$b" with them.
QString QuoteDesktopExecArgument(const QString& argument) {
    QString text;
    for (QChar c : argument) {
        if (c == u'%') {
            text += QLatin1String("%%");
        } else {
            text += c;
        }
    }
    if (!needsQuotes(argument)) return text;
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        // These four characters are the same set that SplitDesktopExec unescapes inside quotes.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// Walks the line once, tracking whether it is inside quotes and whether an argument has begun. An
// unclosed quote or a single "%", as in "%f", rejects the whole line with an empty list, which is
// also the result for a blank line.
QStringList SplitDesktopExec(const QString& exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // A backslash before any other character is kept as an ordinary character.
            if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else if (c == u'%') {
                if (i + 1 >= exec.size() || exec[i + 1] != u'%') return {};
                current += u'%';
                ++i;
            } else {
                current += c;
            }
        } else if (c == u' ') {
            // The flag decides, not the length of the text, so "" yields an empty argument while
            // repeated spaces yield none.
            if (inArgument) arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            // Quotes may open in the middle of an argument: a"b c"d is the single argument ab cd.
            quoted = true;
            inArgument = true;
        } else if (c == u'%') {
            if (i + 1 >= exec.size() || exec[i + 1] != u'%') return {};
            current += u'%';
            inArgument = true;
            ++i;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) return {};
    if (inArgument) arguments << current;
    return arguments;
}

// One pass over the input ensures that backslashes added here are not escaped again.
QString EscapeDesktopValue(const QString& value) {
    QString text;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'\\': text += QLatin1String("\\\\"); break;
        case u'\n': text += QLatin1String("\\n"); break;
        case u'\t': text += QLatin1String("\\t"); break;
        case u'\r': text += QLatin1String("\\r"); break;
        default: text += c;
        }
    }
    return text;
}

QString UnescapeDesktopValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] != u'\\' || i + 1 >= value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case u's': text += u' '; break;
        case u'n': text += u'\n'; break;
        case u't': text += u'\t'; break;
        case u'r': text += u'\r'; break;
        // Covers the doubled backslash, and for an unknown escape drops the backslash: "\q" gives
        // "q".
        default: text += value[i];
        }
    }
    return text;
}

} // namespace wf
