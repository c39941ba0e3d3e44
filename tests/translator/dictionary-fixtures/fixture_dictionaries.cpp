/*
 * Writes two small dictionaries, English to German and German to English, as text files in a
 * temporary folder and points the program's global state at them. Two functions hold the word
 * lists, writePair sorts and writes the files of a pair, and FixtureEnvironment replaces the
 * registry store, the data-home variable, the program record and the settings before it installs
 * the dictionary opening. File names are derived from the current program record, so the record
 * must be in place before the files are written. The destructor tears the same globals down, so
 * two environments must not overlap in time.
 */
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"

#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace wf::testing {

using namespace Qt::StringLiterals;

namespace {

// Form codes of the reference forms, as the real reference dictionaries write them.
constexpr int EnglishBase = 1;
constexpr int EnglishPlural = 15;
// 52 and 53 are for verbs whose past and participle differ, as in "went" and "gone". A verb with
// one form for both, such as "walked", would need the joint class 51.
constexpr int EnglishPast = 52;
constexpr int EnglishParticiple = 53;
constexpr int GermanGenitive = 2;
constexpr int GermanPlural = 10;
constexpr int GermanPast = 120;
constexpr int GermanParticiple = 170;

// A homograph label is handed over inside the base: "house÷1" stands for the first subentry of
// "house".
QString reference(const QString& form, int formCode, const QString& base) {
    return BuildReferenceLine(form, formCode, 0, base, false, DefaultReferencePriority);
}

// The lines sorted in the dictionary order of the language, the key before the separator.
QStringList sortedLines(const QStringList& lines, QChar separator, int language) {
    // Each line is split at the separator so that only proper keys are compared, by the rules of
    // the given language, and is then joined again unchanged.
    TIndexedFileOptions options;
    options.CompareLanguage = LanguageIndexToNumber(language);
    QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
    SortIndexedEntries(entries, options);
    QStringList sorted;
    for (const TIndexedEntry& entry : entries)
        sorted.append(entry.Key + separator + entry.Value);
    return sorted;
}

// UTF-8 text with its byte-order mark and CR LF line ends, as the dictionaries' text files are.
bool writeLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // The result of write() needs no check of its own: QSaveFile remembers a failed write, and
    // commit() then returns false and leaves no half-written file under the final name.
    file.write(bytes);
    return file.commit();
}

bool writePair(int source, int target, const FixturePairLines& lines, const QString& dataFolder,
               const QString& userFolder) {
    const QString main = TDictionariesSet::BuildFileName(KindMain, source, target, QString(), target);
    // Word forms and their base forms are of one language, so the source language stands in both
    // places of the pair; the target is passed only as the last argument.
    const QString references =
        TDictionariesSet::BuildFileName(KindReference, source, source, QString(), target);
    const QString user =
        TDictionariesSet::BuildFileName(KindUser, source, target, userFolder, LanguageEnglish);
    (void)dataFolder; // the names above come from the record's test-data folder, which is dataFolder
    // Only the English fixture has source information, so the German pair gets no such file. The
    // other three files are written even from an empty list and then hold just the byte-order
    // mark.
    if (!lines.SourceInfo.isEmpty()) {
        const QString info =
            TDictionariesSet::BuildFileName(KindSourceInformation, source, target, QString(), target);
        if (!writeLines(info, sortedLines(lines.SourceInfo, u'_', source))) return false;
    }
    // The chain stops at the first file that fails; files written before it stay in place.
    return writeLines(main, sortedLines(lines.Main, u'_', source)) &&
           writeLines(references, sortedLines(lines.Reference, ReferenceSeparator, source)) &&
           writeLines(user, sortedLines(lines.User, u'_', source));
}

} // namespace

FixturePairLines EnglishGermanFixture() {
    FixturePairLines lines;
    // The headword ends at "_", "#" opens a subentry with its word-class code, ";" parts the
    // translations and "*" leads the code of a translation. So "book" has a noun subentry of code
    // 1 (Buch, Heft) and a verb subentry of code 6 (buchen, reservieren).
    lines.Main = {
        u"apple_#1 Apfel *113"_s,
        u"bald_#4 kahl *70;glatzköpfig *70"_s,
        u"bank_#1 Bank *27;Ufer *33"_s,
        u"bed_#1 Bett *34"_s,
        u"big_#4 groß *70;schwer *70;wichtig *70"_s,
        u"bird_#1 Vogel *117"_s,
        u"boat_#1 Boot *31"_s,
        u"book_#1 Buch *321;Heft *31#6 buchen *40t;reservieren *40t $4"_s,
        u"bread_#1 Brot *31"_s,
        u"bridge_#1 Brücke *27"_s,
        u"café_#1 Café *34;Kaffeehaus *324"_s,
        u"car_#1 Auto *34;Wagen *117"_s,
        u"cat_#1 Katze *27z"_s,
        u"chair_#1 Stuhl *113"_s,
        u"city_#1 Stadt *231"_s,
        u"dog_#1 Hund *11z"_s,
        u"door_#1 Tür *27"_s,
        u"garden_#1 Garten *117"_s,
        u"go_#7 gehen *50s;fahren *50s;laufen *50s#8 führen *40;funktionieren *40"_s,
        u"green_#4 grün *70"_s,
        u"hand_#1 Hand *27"_s,
        u"hose_#1 Schlauch *113"_s,
        u"house_#1 Haus *324;Gebäude *33#6 unterbringen *92t;beherbergen *40t"_s,
        u"houseboat_#1 Hausboot *31"_s,
        u"household_#1 Haushalt *111"_s,
        u"key_#1 Schlüssel *13"_s,
        u"lake_#1 See *17"_s,
        u"light_#1 Licht *33;Lampe *27;Beleuchtung *27;(Feuer) Feuer *33#4 hell *70;leicht *70;blass *70#6 anzünden *90t;beleuchten *40t"_s,
        u"milk_#1 Milch *27"_s,
        u"mouse_#1 Maus *231z"_s,
        u"naïve_#4 naiv *70;ahnungslos *70"_s,
        u"night_#1 Nacht *231"_s,
        u"river_#1 Fluss *113"_s,
        u"road_#1 Straße *27"_s,
        u"see_#6 sehen *50t $4;verstehen *51t;begreifen *51t"_s,
        u"small_#4 klein *70"_s,
        u"street_#1 Straße *27"_s,
        u"table_#1 Tisch *111"_s,
        u"take_#6 nehmen *50t;dauern *40;bringen *50t;mitnehmen *90t;fassen *40t;ergreifen *50t;annehmen *90t;ertragen *50t;machen *40t (Foto);treffen *50t (Entscheidung)#1 Einnahme *27;Aufnahme *27;Fang *113"_s,
        u"tree_#1 Baum *111"_s,
        u"water_#1 Wasser *33#6 gießen *50t"_s,
        u"window_#1 Fenster *13"_s,
        u"write_#6 schreiben *50t"_s,
    };
    // Only the forms listed here have a reference line: "mice" leads to "mouse", but "dogs" has
    // none. The label matters where the base has several subentries: "books" with "book÷1" means
    // the noun, not the verb of code 6.
    lines.Reference = {
        reference(u"house"_s, EnglishBase, u"house÷1"_s),
        reference(u"houses"_s, EnglishPlural, u"house÷1"_s),
        reference(u"went"_s, EnglishPast, u"go"_s),
        reference(u"gone"_s, EnglishParticiple, u"go"_s),
        reference(u"saw"_s, EnglishPast, u"see÷1"_s),
        reference(u"seen"_s, EnglishParticiple, u"see"_s),
        reference(u"mice"_s, EnglishPlural, u"mouse÷1"_s),
        reference(u"trees"_s, EnglishPlural, u"tree÷1"_s),
        reference(u"books"_s, EnglishPlural, u"book÷1"_s),
        reference(u"cities"_s, EnglishPlural, u"city"_s),
        reference(u"wrote"_s, EnglishPast, u"write"_s),
        reference(u"written"_s, EnglishParticiple, u"write"_s),
        reference(u"took"_s, EnglishPast, u"take"_s),
        reference(u"taken"_s, EnglishParticiple, u"take"_s),
    };
    // A word the main dictionary has, and one it lacks ("bald" is written alike in both languages).
    lines.User = {u"house_#1 Eigenheim"_s, u"gizmo_#1 Dingsbums"_s};
    // Pronunciations in the dictionaries' notation ("*" before the stressed syllable, "#" the a of "cat").
    lines.SourceInfo = {u"cat_{*k#t}"_s, u"go_{*gou}"_s, u"house_{*haus}"_s, u"light_{*lait}"_s,
                        u"take_{*teik}"_s, u"water_{*wo:tër}"_s};
    return lines;
}

FixturePairLines GermanEnglishFixture() {
    FixturePairLines lines;
    // The lines may stand in any order, since sortedLines puts them in dictionary order before
    // they are written; "Müller" after "nehmen" does no harm. "See" and "sehen" each have two
    // subentries, which differ in gender (17 and 27) and in verb code (50t and 50i).
    lines.Main = {
        u"Apfel_113 apple *1"_s,
        u"Auto_34 car *1"_s,
        u"bald_69 soon *5;shortly *5"_s,
        u"Bank_27 bank *1;bench *1"_s,
        u"Baum_111 tree *1"_s,
        u"Bett_34 bed *1"_s,
        u"Boot_31 boat *1"_s,
        u"Brot_31 bread *1"_s,
        u"Brücke_27 bridge *1"_s,
        u"Buch_321 book *1"_s,
        u"Fenster_13 window *1"_s,
        u"Fluss_113 river *1"_s,
        u"Garten_117 garden *1"_s,
        u"Gebäude_33 building *1"_s,
        u"gehen_50s go *7;walk *7;leave *7"_s,
        u"groß_70 big *4;large *4;tall *4"_s,
        u"grün_70 green *4"_s,
        u"Hand_27 hand *1"_s,
        u"Haus_324 house *1;home *1"_s,
        u"Hausboot_31 houseboat *1"_s,
        u"Haushalt_111 household *1;budget *1"_s,
        u"Hund_11z dog *1"_s,
        u"Katze_27z cat *1"_s,
        u"klein_70 small *4;little *4"_s,
        u"Maus_231z mouse *1"_s,
        u"Milch_27 milk *1"_s,
        u"Müesli_33 muesli *1"_s,
        u"Mulde_27 hollow *1;trough *1"_s,
        u"nehmen_52t take *6;accept *6;use *6;(Medizin) take *6;(Bus, Taxi) catch *6;(Hindernis) clear *6;(Preis) charge *6"_s,
        u"Müller_13o miller *1"_s,
        u"Nacht_231 night *1"_s,
        u"Schloss_33 castle *1;palace *1;lock *1;(Gewehr) bolt *1"_s,
        u"schreiben_50t write *6"_s,
        u"See_17 lake *1#27 sea *1"_s,
        u"sehen_50t see *6;view *6#50i look *7"_s,
        u"Stadt_231 town *1;city *1"_s,
        u"Straße_27 road *1;street *1"_s,
        u"Stuhl_113 chair *1"_s,
        u"Tisch_111 table *1"_s,
        u"Tür_27 door *1"_s,
        u"Vogel_117 bird *1"_s,
        u"Wasser_33 water *1"_s,
    };
    // No base carries a label here, so "sah" leads to "sehen" without choosing between its two
    // subentries.
    lines.Reference = {
        reference(u"Häuser"_s, GermanPlural, u"Haus"_s),
        reference(u"Hauses"_s, GermanGenitive, u"Haus"_s),
        reference(u"ging"_s, GermanPast, u"gehen"_s),
        reference(u"gegangen"_s, GermanParticiple, u"gehen"_s),
        reference(u"sah"_s, GermanPast, u"sehen"_s),
        reference(u"Bäume"_s, GermanPlural, u"Baum"_s),
        reference(u"Mäuse"_s, GermanPlural, u"Maus"_s),
        reference(u"Bücher"_s, GermanPlural, u"Buch"_s),
        reference(u"schrieb"_s, GermanPast, u"schreiben"_s),
        reference(u"nahm"_s, GermanPast, u"nehmen"_s),
        reference(u"genommen"_s, GermanParticiple, u"nehmen"_s),
        reference(u"Schlösser"_s, GermanPlural, u"Schloss"_s),
    };
    // As in the English list, one headword is also in the main dictionary ("Haus") and one is not
    // ("Dings"), and the translations carry no "*" code.
    lines.User = {u"Haus_324 dwelling"_s, u"Dings_34 thingamajig"_s};
    return lines;
}

// Any source language but German gives the English list; the target has no influence.
QStringList FixtureMainHeadwords(int sourceLanguage, int targetLanguage) {
    const FixturePairLines lines =
        sourceLanguage == LanguageGerman ? GermanEnglishFixture() : EnglishGermanFixture();
    (void)targetLanguage;
    QStringList headwords;
    // The same sort as in writePair, so the headwords come back in the order in which they stand
    // in the written file.
    for (const QString& line : sortedLines(lines.Main, u'_', sourceLanguage))
        headwords.append(line.left(line.indexOf(u'_')));
    return headwords;
}

// The folders are made first because QSaveFile does not create them; mkpath also succeeds when
// they already exist. The program record must already name dataFolder as its test-data folder,
// since this argument only creates the folder and does not steer the file names.
bool WriteFixtureDictionaries(const QString& dataFolder, const QString& userFolder) {
    return QDir().mkpath(dataFolder) && QDir().mkpath(userFolder) &&
           writePair(LanguageEnglish, LanguageGerman, EnglishGermanFixture(), dataFolder, userFolder) &&
           writePair(LanguageGerman, LanguageEnglish, GermanEnglishFixture(), dataFolder, userFolder);
}

// ---- the environment ----

FixtureEnvironment::FixtureEnvironment(const std::function<void(TOBWAppConst&)>& change)
    : Store(std::make_shared<MemoryRegistryStore>()), m_savedRecord(CurrentAppConst()),
      m_savedMode(ProgramMode()) {
    // The desktop's data folder of the user goes to the temporary folder: nothing of the user's is read
    // or written.
    m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // qgetenv gives an empty value both for an unset and for an empty variable, so the flag above
    // is what tells the destructor whether to restore the variable or remove it.
    m_savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_folder.filePath(u"share"_s).toLocal8Bit());
    setRegistryStore(Store);

    TOBWAppConst record = ThisBuildAppConst();
    record.TestBuild = true;
    record.TestFeatures.reset();
    record.IndexedStores = false; // text files: the fixture is written as text
    record.TestDataFolder = DataFolder();
    // Runs after the defaults, so a test's own values win. The files are written as text whatever
    // the test sets for IndexedStores.
    if (change) change(record);
    // Has to come before the files are written, because BuildFileName takes the data folder from
    // the record installed here.
    SetAppConst(record, QStringList());

    // A failure is only noted in m_valid; the rest of the setup still runs.
    m_valid = m_folder.isValid() && WriteFixtureDictionaries(DataFolder(), UserFolder());

    CreateTransSettings();
    TransSettings->SetDefaults(1, QStringList());
    // Set after the defaults so that the temporary folder is what remains. UserFolder() has no
    // slash at its end, so it is added here.
    TransSettings->DataFolder = UserFolder() + u'/';
    Opening = std::make_unique<TDictionaryOpening>(*TransSettings, DictionariesSets(), Ask);
    Opening->Install();
}

FixtureEnvironment::~FixtureEnvironment() {
    if (TransSettings) {
        // The hooks go before Opening is destroyed, so that the settings cannot call into an
        // object that is gone.
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
    Opening.reset();
    // The sets are shared by the whole program: left filled, they would carry this fixture's
    // dictionaries into the next test. The temporary folder still exists here, as members are
    // destroyed only after this body.
    DictionariesSets().Clear();
    FreeTransSettings();
    // The registry store is reset to null, not to an earlier one, and only after the settings are
    // freed. The record and the program mode do return to the values saved at construction.
    setRegistryStore(nullptr);
    SetAppConst(m_savedRecord, QStringList());
    SetProgramMode(m_savedMode);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_savedDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

void FixtureEnvironment::LoadSettings() {
    TransSettings->LoadAll(true);
    // Loading may replace the folder, so it is pointed back at the temporary one, as in the
    // constructor.
    TransSettings->DataFolder = UserFolder() + u'/';
}

void FixtureEnvironment::SetInterfaceLanguage(int language) {
    // A language that is already set is applied directly, without going through SetGuiLanguage.
    if (TransSettings->GUILang == language) {
        TransSettings->ApplyGuiLanguage();
        return;
    }
    TransSettings->SetGuiLanguage(language);
}

// The fixture has files only for English to German and German to English.
void FixtureEnvironment::OpenDictionarySet(int sourceLanguage, int targetLanguage) {
    Opening->OpenDictionarySet(sourceLanguage, targetLanguage, true, false, false);
}

// Only forms the path; WriteFixtureDictionaries creates the folder. It lies beside the user
// folder, so both vanish with the temporary folder.
QString FixtureEnvironment::DataFolder() const {
    return m_folder.filePath(u"data"_s);
}

QString FixtureEnvironment::UserFolder() const {
    return m_folder.filePath(u"user"_s);
}

} // namespace wf::testing
