/*
 * Checks the parts of the settings that reach into the desktop: starting the updater, the
 * autostart entry, global hot keys, and the mapping of keys to letters. The fixture puts a
 * recording launcher and a fake keyboard in place of the real services and points the
 * configuration folder at a temporary directory, so a test inspects recorded calls and files
 * instead of changing the user's session. These replacements are process-wide and are taken back
 * in TearDown. The last tests need no desktop service and work on the settings object and a
 * scripted question.
 */
#include "foundation/base/ask_interface.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/product/program_modes.h"
#include "platform/desktop_services.h"
#include "settings_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::ProductKey;

// A product with an updater program, a recording launcher and keyboard, and a private autostart folder.
class DesktopSettingsTest : public testing::SettingsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so its store is in place for as
        // long as the desktop replacements are.
        SettingsTest::SetUp();
        ASSERT_TRUE(home.isValid());
        // Kept for TearDown, because the environment belongs to the whole test process and later
        // tests would otherwise use a deleted folder.
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toLocal8Bit());
        InstallShellLauncher(&launcher);
        InstallKeyboardService(&keyboard);
    }
    void TearDown() override {
        // Both services are members of this fixture and are installed by address, so they must be
        // uninstalled before the fixture is destroyed.
        InstallShellLauncher(nullptr);
        InstallKeyboardService(nullptr);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        SettingsTest::TearDown();
    }
    // Creates an empty file as the updater and names it in the product record. The ASSERT leaves
    // only this helper, not the calling test, which is why the caller checks IsUpdaterPresent()
    // itself.
    void withUpdater() {
        const QString updater = home.filePath(u"update tool"_s);
        QFile file(updater);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        TOBWAppConst product = ThisBuildAppConst();
        product.UpdaterFile = updater;
        // Held by the fixture rather than as a local, so the changed record lasts beyond this
        // function until the test is over.
        updaterRecord = std::make_unique<testing::ProductRecordGuard>(product);
    }

    QTemporaryDir home;
    QByteArray savedConfig;
    RecordingShellLauncher launcher;
    FakeKeyboardService keyboard;
    std::unique_ptr<testing::ProductRecordGuard> updaterRecord;
};

TEST_F(DesktopSettingsTest, AnUpdateCheckIsDueAfterTheSetNumberOfDays) {
    auto settings = started();
    // The time is fixed and passed in, so the result does not depend on when the test runs.
    const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
    settings->CheckUpdatesIfDue(true, false, now);
    EXPECT_TRUE(launcher.Programs.empty()); // this build names no updater
    withUpdater();
    EXPECT_TRUE(settings->IsUpdaterPresent());

    putInt(ProductKey, u"UpdateAutoCheck"_s, 1);
    putInt(ProductKey, u"UpdateAutoCheckDays"_s, 30);
    settings->CheckUpdatesIfDue(true, false, now);
    EXPECT_TRUE(launcher.Programs.empty()) << "no last check stored: no automatic start";

    struct Case {
        QString lastCheck;
        bool starts;
    };
    // With an interval of 30 days, 29.9 days is 2.4 hours short and starts nothing, while exactly
    // 30 days is enough. The third case stores a date in the short format of the system locale, so
    // both this format and ISO must be understood.
    const Case cases[] = {
        {now.addSecs(-qint64(29.9 * 86400)).toString(Qt::ISODate), false},
        {now.addDays(-30).toString(Qt::ISODate), true},
        {QLocale::system().toString(now.addDays(-31).date(), QLocale::ShortFormat), true},
        {u"not a date"_s, false}, // counts as a check made now
    };
    for (const Case& c : cases) {
        // The launcher collects calls over the whole test, so it is emptied for each case.
        launcher.Programs.clear();
        putString(ProductKey, u"UpdateLastCheck"_s, c.lastCheck);
        settings->CheckUpdatesIfDue(true, false, now);
        EXPECT_EQ(launcher.Programs.size(), c.starts ? 1u : 0u) << c.lastCheck.toStdString();
    }
    launcher.Programs.clear();
    settings->GUILang = LanguageGerman;
    settings->StartUpdater(true, true);
    ASSERT_EQ(launcher.Programs.size(), 1u);
    // The language switch comes from GUILang, set to German above; the two true arguments add the
    // other switches.
    EXPECT_EQ(launcher.Programs[0].Arguments, (QStringList{u"/lang:de"_s, u"/s"_s, u"/showres"_s}));

    bool autoCheck = false;
    int days = 0;
    settings->SetUpdateCheckOptions(false, 14);
    // Reads back through the getter: the 14 days are kept even though the automatic check is
    // switched off.
    settings->GetUpdateCheckOptions(autoCheck, days);
    EXPECT_FALSE(autoCheck);
    EXPECT_EQ(days, 14);
}

TEST_F(DesktopSettingsTest, TheLogOnEntryStartsTheDictionaryProgramWithItsPathIntact) {
    auto settings = started({}, ProgramModeDictionary);
    settings->TranslationPairDict = 14;
    // The spaces, the percent sign and the quotes all have a special meaning in the Exec line of a
    // desktop entry, so a path written without escaping would come back split or altered.
    const QString program = u"/opt/My Apps/100% Wren \"x\"/Wrenfield"_s;
    settings->SetRunOnStartup(true, program);
    EXPECT_TRUE(settings->RunOnStartup);
    QFile entry(TTransSettings::AutostartFileName());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    EXPECT_TRUE(entry.fileName().endsWith(u"/autostart/Dictionary%1.desktop"_s.arg(CurrentProductId())));
    QString exec;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(u"Exec="_s)) exec = line.mid(5);
    entry.close();
    // The two layers are undone in the reverse order of writing: first the escaping of the entry's
    // value, then the quoting of the command line. The result must be three arguments, with the
    // path in one piece.
    EXPECT_EQ(SplitDesktopExec(UnescapeDesktopValue(exec)),
              (QStringList{program, BuildModeSwitch(ProgramModeDictionary, 14), u"/m"_s}));

    SetProgramMode(ProgramModeTranslator);
    // Only the mode has changed. In the translator a request for true is not honoured, and the
    // entry left by the dictionary program is deleted.
    settings->SetRunOnStartup(true, program);
    EXPECT_FALSE(settings->RunOnStartup);
    EXPECT_FALSE(QFile::exists(TTransSettings::AutostartFileName()));
}

TEST_F(DesktopSettingsTest, HotKeysRecordWhatTheDesktopTookAndRefuseClashes) {
    auto settings = started();
    // With separate hot keys there are two to register; key 1 is Ctrl+T and key 2 is Ctrl+E.
    settings->HotKeySeparate = true;
    keyboard.Taken.push_back({HotKeyModControl, 'E'}); // another program holds Ctrl+E
    settings->SetHotKeysActive(true);
    EXPECT_TRUE(settings->HotKey1Registered);
    EXPECT_FALSE(settings->HotKey2Registered);
    // One refused key does not switch the feature off; the two Registered fields tell which key
    // really works.
    EXPECT_TRUE(settings->HotKeyEnabled);
    EXPECT_EQ(settings->GetHotKeyText(1), u"Ctrl+T"_s);

    // Key 2 the same as the current hot key 1: refused, nothing changes.
    EXPECT_FALSE(settings->SetHotKeys('T', ShiftStateCtrl, 'T', ShiftStateCtrl));
    EXPECT_EQ(settings->HotKey2, 'E');
    // A key another program holds is not free.
    EXPECT_FALSE(settings->IsHotKeyFree(2, 'E', ShiftStateCtrl, true));
    // Hot key 1's own key counts as free; Ctrl+Shift+D is free: both taken and registered again.
    EXPECT_TRUE(settings->SetHotKeys('T', ShiftStateCtrl, 'D', ShiftStateCtrl | ShiftStateShift));
    // The caller passes shift-state flags, while the field and the keyboard service use hot key
    // modifiers, so the conversion between the two is checked here as well.
    EXPECT_EQ(settings->HotKeyModifier2, HotKeyModControl | HotKeyModShift);
    EXPECT_TRUE(settings->HotKey2Registered);
    EXPECT_EQ(keyboard.Registered.at(settings->HotKeyId2), std::make_pair(HotKeyModControl | HotKeyModShift, int('D')));
    // The id for trying out keys must not stay registered, or the program would hold a key that it
    // only meant to test.
    EXPECT_EQ(keyboard.Registered.count(settings->HotKeyTestId), 0u);

    settings->SetHotKeysActive(false);
    EXPECT_TRUE(keyboard.Registered.empty());
}

TEST_F(DesktopSettingsTest, KeyMapsGiveTheLettersOfTheEditsLanguage) {
    auto settings = started();
    const std::size_t ru = LanguageRussian, pl = LanguagePolish;
    settings->KeyMapEnabled[ru] = true;
    // Choice 2 and choice 1 select different Russian tables: the same F gives а here and ф further
    // down.
    settings->KeyboardLayoutChoice[ru] = 2;
    struct Case {
        int language, key, state;
        char16_t expected; // 0: not mapped
    };
    const Case russian[] = {
        {LanguageRussian, '2', ShiftStateShift, u'"'},
        {LanguageRussian, 'F', 0, u'а'},
        {LanguageRussian, 'F', ShiftStateShift, u'А'},        // Shift, or Caps Lock alone
        {LanguageRussian, 191, ShiftStateShift, u','},
        {LanguageRussian, 191, 0, u'.'},
        {LanguageRussian, 'A', ShiftStateCtrl | ShiftStateAlt, 0},
        {LanguageRussian, 13, 0, 0},
    };
    for (const Case& c : russian) {
        // Cleared by hand so that a true left by the previous case cannot pass for a result of
        // this one.
        settings->KeyMapped = false;
        const QChar mapped = settings->MapKeyToCharacter(c.language, c.key, c.state);
        EXPECT_EQ(mapped, QChar(c.expected)) << c.key << " " << c.state;
        EXPECT_EQ(settings->KeyMapped, c.expected != 0);
    }
    // The phonetic layout: F is ф.
    settings->KeyboardLayoutChoice[ru] = 1;
    EXPECT_EQ(settings->MapKeyToCharacter(LanguageRussian, 'F', 0), QChar(u'ф'));

    // Polish switched off: nothing in text format 0, the Polish map in any other format.
    settings->KeyMapEnabled[pl] = false;
    settings->TextFormatIn = 0;
    EXPECT_TRUE(settings->MapKeyToCharacter(LanguagePolish, 'A', ShiftStateCtrl | ShiftStateAlt).isNull());
    settings->TextFormatIn = 3;
    // The edit is German, and Ctrl+Alt+A is also one of the default German shortcuts, yet the
    // Polish letter is returned, so in this text format the Polish map wins.
    EXPECT_EQ(settings->MapKeyToCharacter(LanguageGerman, 'A', ShiftStateCtrl | ShiftStateAlt), QChar(u'ą'));
    EXPECT_EQ(settings->MapKeyToCharacter(LanguageGerman, 'A', ShiftStateCtrl | ShiftStateAlt | ShiftStateShift),
              QChar(u'Ą'));
    // Asking clears the mark: the first call after a mapped key says that the key press has to be
    // swallowed, the second says no, so the next key is typed normally.
    EXPECT_TRUE(settings->SuppressMappedKeyPress());
    EXPECT_FALSE(settings->SuppressMappedKeyPress());
}

TEST_F(DesktopSettingsTest, TheCyrillicLayoutIsAskedOnceAndStored) {
    auto settings = started();
    // This build has no Russian pair, so the language is added by hand before the question is
    // asked.
    settings->PairLanguages.Add(LanguageRussian);
    settings->AskCyrillicLayout = true;
    ScriptedAsk ask({AskResultYes});
    settings->AskCyrillicKeyboardLayout(ask);
    // The script holds a single answer, and the first call has cleared the flag, so this second
    // call must return without a question.
    settings->AskCyrillicKeyboardLayout(ask);
    EXPECT_EQ(ask.Questions().size(), 1);
    EXPECT_EQ(settings->KeyboardLayoutChoice[LanguageRussian], 2);
    EXPECT_FALSE(settings->AskCyrillicLayout);
}

} // namespace
} // namespace wf
