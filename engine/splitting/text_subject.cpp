/*
 * Guesses what a German or English text is about by counting words that are typical of a subject,
 * and tells which dictionary fields go with the result. The word lists are turned once per
 * language into a hash from word to a set of subject bits. DetectSubjectOfText walks the text
 * token by token, looks each word up there and picks the subject with the most hits, provided they
 * are numerous and dense enough. The position of a subject in kSubjects is at once its bit in the
 * hash, its slot in the hit counters and its rank in a tie, so these three have to stay in step.
 * The field number found can then be widened by SubjectFieldsOfText to its near fields.
 */
#include "engine/splitting/text_subject.h"

#include "engine/splitting/technical_tokens.h"
#include "foundation/language/language_table.h"

#include <QHash>
#include <QStringList>
#include <QString>

#include <array>
#include <iterator>

namespace wf {

namespace {

// Words of software texts, in small letters: what messages, settings and manuals of programs and devices
// speak of, and seldom anything else does. The lists of the other subjects below are built the same way:
// words a text of the subject is full of and other texts seldom use, but never the words of several
// senses the subject decides ("court", "bank", "Gericht", "Mittel"), which would count for themselves.
const char16_t EnglishComputingWords[] =
    u"account accounts admin administrator app apps application applications attachment attachments backup "
    u"backups bluetooth boot browser browsers buffer bug bugs byte bytes cache caches cd checkbox click "
    u"clicked "
    u"clicking clicks client clients clipboard cloud command commands compile compiled compiler computer "
    u"computers config configuration configure configured connection cookie cookies cpu crash crashed "
    u"crashes "
    u"cursor data database databases debug default desktop dialog dialogue directories directory disk disks "
    u"display download downloaded downloading downloads driver drivers e-mail editor e-mails email emails "
    u"encrypted "
    u"encryption error errors ethernet extension extensions file files filename firewall firmware flash "
    u"folder folders font fonts gb gigabyte hard-drive hardware host hosts html http https icon icons "
    u"install installation installed installer installing interface internet ip kb kernel keyboard laptop "
    u"link links linux loaded log logged login logout mb megabyte memory menu menus module "
    u"modules monitor mouse network networks notification notifications offline online option options os "
    u"packet packets page pages parameter parameters partition password passwords pc permission permissions "
    u"pixel "
    u"pixels plug-in plug-ins plugin plugins printer processor program programs protocol proxy query queries "
    u"ram reboot registry reinstall repository restart restarted router saved scanner screen screenshot "
    u"script "
    u"scripts scroll server servers session sessions setting settings setup sign-in smartphone software "
    u"spreadsheet storage sync synchronise synchronize syntax tab tablet tabs terminal toolbar touchscreen "
    u"uninstall unsaved update updated updates upgrade upload uploaded url usb user username users variable "
    u"variables version versions virus web webpage website websites wi-fi widget wifi window windows wlan "
    u"workspace";
// The pieces of a list are joined by the compiler into one string, so each line but the last has
// to end with a space; without it the last word of one line and the first of the next would become
// a single entry that matches neither.
const char16_t GermanComputingWords[] =
    u"abgestürzt absturz abstürzen abstürzt account administrator aktualisieren aktualisiert aktualisierung "
    u"anhang "
    u"anmelden anmeldung anwendung anwendungen app apps arbeitsspeicher authentifizierung backup befehl "
    u"befehle benachrichtigung benachrichtigungen benutzer benutzername benutzeroberfläche berechtigung "
    u"berechtigungen betriebssystem bildschirm bluetooth browser byte bytes cache caches client cloud "
    u"computer cookies cursor datei dateien dateiname datenbank datenträger deinstallieren desktop dialog "
    u"download drucker editor e-mail e-mails eingabeaufforderung einstellung einstellungen erweiterung "
    u"erweiterungen "
    u"festplatte firewall firmware gb geladen geladene hardware herunterladen heruntergeladen hochladen "
    u"hochgeladen host "
    u"installation installieren installiert internet kb kennwort kennwörter klicken klicks konfiguration "
    u"konfigurieren konto laptop löschen laufwerk link links linux mb menü menüs modul module monitor "
    u"netzwerk neustart offline online option optionen ordner parameter passwort passwörter pc plugin "
    u"plugins plug-in programm programme protokoll prozessor registerkarte router scanner schaltfläche "
    u"server sicherung sim-karte sitzung skript skripte smartphone software speicher speicherplatz "
    u"symbolleiste synchronisieren tablet tastatur terminal treiber update updates url usb variable "
    u"verschlüsselt verschlüsselung version versionen verzeichnis verzeichnisse virus webseite "
    u"website wlan zwischenablage zwischenspeicher";

const char16_t EnglishLawWords[] =
    u"accused acquitted affidavit arbitration attorney attorneys bail barrister claimant clause "
    u"clauses contract contracts contractual convicted conviction custody defendant defendants "
    u"indictment inheritance injunction judge judges judgment judgement jurisdiction juror jurors "
    u"jury landlord lawsuit lawyer lawyers lease legal legally legislation liability liable "
    u"litigation notary plaintiff prosecution prosecutor prosecutors ruling sued suing statute "
    u"statutes tenant tenants testament testimony tribunal verdict witness witnesses";
// Plurals that change a vowel need an entry of their own, because subjectsOfWord only cuts
// endings: "Verträgen" loses its "n" and meets "verträge", but could never reach "vertrag". The
// ending "-er" is not cut either, hence "angeklagter" beside "angeklagte".
const char16_t GermanLawWords[] =
    u"amtsgericht angeklagte angeklagten angeklagter anklage anwalt anwältin anwälte beklagte "
    u"beklagten beklagter bußgeld erbe gerichtsverfahren gesetz gesetze gesetzlich gesetzlichen "
    u"haftung haftet klage klagen kläger klägerin mieter mietvertrag notar paragraf paragraph "
    u"rechtsanwalt rechtsanwältin rechtsanwälte rechtlich rechtlichen richter richterin schuldig "
    u"staatsanwalt staatsanwältin staatsanwaltschaft strafe testament urteil urteile verklagt "
    u"verklagen vermieter vertrag verträge vertragsklausel verurteilt zeuge zeugin zeugen";
const char16_t EnglishMedicineWords[] =
    u"ambulance antibiotic antibiotics cancer clinic diagnosed diagnosis disease diseases doctor "
    u"doctors dose fever hospital hospitals illness infection infections injection injury injuries "
    u"medication medicine medicines nurse nurses painkiller patient patients pharmacy physician pills "
    u"prescribed prescription surgeon surgery symptom symptoms therapy treatment treatments tumour "
    u"tumor vaccine vaccination";
const char16_t GermanMedicineWords[] =
    u"apotheke arzt ärztin ärzte behandlung behandlungen chirurg chirurgin diagnose dosis entzündung "
    u"fieber impfstoff impfung infektion klinik krankenhaus krankenschwester krankheit krankheiten "
    u"medikament medikamente nebenwirkung nebenwirkungen notaufnahme patient patientin patienten "
    u"pflegekraft schmerzen schmerzmittel symptom symptome tablette tabletten therapie wunde";
const char16_t EnglishFinanceWords[] =
    u"accountant budget budgets cash cashier credit creditor currency debt debts deposit deposited "
    u"deposits dividend dividends economy economic euro euros dollar dollars finance finances "
    u"financial inflation invest invested investment investments investor investors loan loans "
    u"mortgage overdraft payment payments profit profits revenue revenues salary savings shareholder "
    u"shareholders tax taxes withdraw withdrawal withdrew";
const char16_t GermanFinanceWords[] =
    u"aktie aktien aktionär aktionäre anleger bargeld börse darlehen dividende einlage einzahlen "
    u"eingezahlt einzahlung euro dollar finanzen finanziell finanzielle gehalt geld gewinn gewinne "
    u"guthaben hypothek inflation investition investitionen kontostand kredit kredite rendite "
    u"schulden sparkonto steuer steuern überweisen überweisung überwiesen umsatz währung wirtschaft "
    u"wirtschaftlich zinsen";
// "batteries" is listed beside "battery" because cutting the "s" leaves "batterie", which no
// English list holds. Regular plurals such as "fuses" are found through their singular.
const char16_t EnglishTechnologyWords[] =
    u"battery batteries bolt bolts cable cables circuit circuits component components device devices "
    u"electrical electrician engine engines fuse generator machine machines maintenance motor motors "
    u"pump pumps sensor sensors screw screws socket valve valves voltage wire wires wiring";
// "sicherung" is in the computing list too, so its entry gets bits 0 and 4 (1 + 16 = 17) and one
// occurrence counts for both subjects.
const char16_t GermanTechnologyWords[] =
    u"akku batterie bauteil bauteile elektriker elektrisch elektrische gerät geräte kabel maschine "
    u"maschinen montage motor pumpe schalter schaltung schraube schrauben sensor sensoren sicherung "
    u"steckdose stecker ventil ventile wartung";
const char16_t EnglishTransportWords[] =
    u"airline airport arrival boarding bus buses departure departures ferry flight flights luggage "
    u"baggage passenger passengers passport railway station stations taxi ticket tickets timetable "
    u"train trains tram travel travellers travelers";
const char16_t GermanTransportWords[] =
    u"abfahrt ankunft bahn bahnhof bahnsteig bus busse fahrgast fahrgäste fahrkarte fahrkarten "
    u"fahrplan fähre flug flüge flughafen flugzeug gepäck gleis koffer passagier passagiere reise "
    u"reisende straßenbahn taxi ticket verspätung";
const char16_t EnglishCookingWords[] =
    u"bake baked baking boil boiled butter chop chopped flour fried fry garlic ingredients oven "
    u"pepper recipe recipes salt sauce simmer stir sugar tablespoon teaspoon";
const char16_t GermanCookingWords[] =
    u"backen backofen braten butter esslöffel gewürfelt knoblauch kochen mehl ofen pfanne pfeffer "
    u"rühren salz soße sauce teelöffel teig topf umrühren zucker zutaten zwiebel zwiebeln";
const char16_t EnglishSportWords[] =
    u"championship football league player players referee scored season stadium team teams tennis "
    u"tournament";
const char16_t GermanSportWords[] =
    u"fußball liga mannschaft mannschaften meisterschaft saison schiedsrichter spieler spielerin "
    u"stadion tennis trainer turnier";
const char16_t EnglishMusicWords[] =
    u"album choir composer concert guitar melody opera orchestra piano singer song songs violin";
const char16_t GermanMusicWords[] =
    u"album chor geige gitarre klavier komponist komponistin konzert lied lieder melodie oper "
    u"orchester sänger sängerin";
const char16_t EnglishPoliticsWords[] =
    u"coalition election elections government minister ministers opposition parliament parliamentary "
    u"politician politicians senate senator vote voted voters";
const char16_t GermanPoliticsWords[] =
    u"abgeordnete abgeordneten bundestag koalition kanzler kanzlerin minister ministerin opposition "
    u"parlament politiker politikerin regierung wahl wahlen wähler";

// The subjects in the order that settles a tie: computing first (its marks are the dictionaries' oldest).
struct SubjectWords {
    // The field number DetectSubjectOfText returns when this row wins.
    int field;
    // Both lists are zero-terminated and separated by spaces; wordTable relies on the terminator,
    // as no length is kept.
    const char16_t* english;
    const char16_t* german;
};
// Computing has to stay in row 0 for another reason as well: DetectSubjectOfText adds technical
// tokens straight to hits[0]. Moving the row would credit them to whichever subject took its
// place.
const SubjectWords kSubjects[] = {
    {SubjectFieldComputing, EnglishComputingWords, GermanComputingWords},
    {SubjectFieldLaw, EnglishLawWords, GermanLawWords},
    {SubjectFieldMedicine, EnglishMedicineWords, GermanMedicineWords},
    {SubjectFieldEconomy, EnglishFinanceWords, GermanFinanceWords},
    {SubjectFieldTechnology, EnglishTechnologyWords, GermanTechnologyWords},
    {SubjectFieldTransport, EnglishTransportWords, GermanTransportWords},
    {SubjectFieldCooking, EnglishCookingWords, GermanCookingWords},
    {SubjectFieldSport, EnglishSportWords, GermanSportWords},
    {SubjectFieldMusic, EnglishMusicWords, GermanMusicWords},
    {SubjectFieldPolitics, EnglishPoliticsWords, GermanPoliticsWords},
};
// Must not exceed 32, since each subject takes one bit of a quint32 and a shift by 32 or more is
// undefined.
constexpr int kSubjectCount = int(std::size(kSubjects));

// Each word of the lists with the subjects (bits in the order of kSubjects) whose list holds it.
QHash<QString, quint32> wordTable(bool english) {
    // Built by OR-ing bits, so a word repeated within one list does no harm and a word in several
    // lists keeps all its subjects.
    QHash<QString, quint32> table;
    for (int k = 0; k < kSubjectCount; ++k) {
        const char16_t* words = english ? kSubjects[k].english : kSubjects[k].german;
        // The split list owns its strings and lives through the loop, so the temporary string it
        // was cut from may go. A new key starts at 0 before its bit is added.
        for (const QString& w : QString::fromUtf16(words).split(u' ', Qt::SkipEmptyParts))
            table[w] |= quint32(1) << k;
    }
    return table;
}

// The hyphen does not count as an edge, so it is never trimmed: a lone "-" that reaches the
// trimming stays a word without a subject, while a lone dash of another kind is trimmed to nothing
// and not counted.
bool isWordEdge(QChar ch) {
    return !ch.isLetterOrNumber() && ch != u'-';
}

// The subjects whose lists hold the word or, for an inflected form, its base: an English plural "-s", a
// German noun's "-n", "-en", "-s", "-e" or "-es" ("Dateien", "Kennwörtern", "Urteils").
quint32 subjectsOfWord(const QHash<QString, quint32>& table, const QString& word, bool english) {
    // The word as it stands goes first, so a listed form keeps its own subjects: "tablette" is
    // found under medicine before any ending is cut.
    if (const auto it = table.constFind(word); it != table.constEnd()) return it.value();
    static const QStringList englishEndings{QStringLiteral("s")};
    // The order matters only when several cuts give a listed word, as the first match wins. For
    // "vertrages" the cut of "s" gives "vertrage", which is not listed, then "es" gives "vertrag".
    static const QStringList germanEndings{QStringLiteral("n"), QStringLiteral("en"), QStringLiteral("s"),
                                           QStringLiteral("es"), QStringLiteral("e")};
    for (const QString& ending : english ? englishEndings : germanEndings) {
        // At least three letters must remain after the cut, which keeps very short words from
        // matching by chance: "urls" may become "url", but "pcs" is not tried as "pc".
        if (word.size() <= ending.size() + 2 || !word.endsWith(ending)) continue;
        if (const auto it = table.constFind(word.chopped(ending.size())); it != table.constEnd())
            return it.value();
    }
    return 0;
}

} // namespace

// Returns the field number of the leading subject, or 0 for another language or when no subject
// passes both limits below.
int DetectSubjectOfText(QStringView text, int language) {
    if (language != LanguageEnglish && language != LanguageGerman) return 0;
    const bool english = language == LanguageEnglish;
    // Both tables are built on the first call that gets this far, whichever language it asks for,
    // and are only read afterwards.
    static const QHash<QString, quint32> englishTable = wordTable(true);
    static const QHash<QString, quint32> germanTable = wordTable(false);
    const QHash<QString, quint32>& table = english ? englishTable : germanTable;
    int words = 0;
    // A word with several subjects raises several counters, so their sum can exceed the number of
    // words.
    std::array<int, kSubjectCount> hits{};
    qsizetype k = 0;
    const qsizetype n = text.size();
    // Each pass moves k forward, by a technical token or by at least one character that is not a
    // space, so the loop ends.
    while (k < n) {
        while (k < n && text[k].isSpace())
            ++k;
        if (k >= n) break;
        // A token that is not language counts as a word of computing.
        const int technical = TechnicalTokenLength(text.sliced(k), language);
        if (technical > 0) {
            ++words;
            ++hits[0];
            // Only the token itself is skipped; anything directly after it, such as a closing
            // bracket, is read as the next chunk.
            k += technical;
            continue;
        }
        qsizetype end = k;
        while (end < n && !text[end].isSpace())
            ++end;
        QStringView chunk = text.sliced(k, end - k);
        k = end;
        // Punctuation goes from the ends only, so inner signs stay and "(Wi-Fi)," can match the
        // entry "wi-fi".
        while (!chunk.isEmpty() && isWordEdge(chunk.front()))
            chunk = chunk.sliced(1);
        while (!chunk.isEmpty() && isWordEdge(chunk.back()))
            chunk.chop(1);
        // Pure punctuation is not counted as a word, or it would dilute the share measured below.
        if (chunk.isEmpty()) continue;
        ++words;
        // The lists are in small letters, so the word has to be lowered before the lookup.
        // "Vertrags" becomes "vertrags", is found through "vertrag" and returns 2, the bit of law
        // in row 1.
        const quint32 subjects = subjectsOfWord(table, chunk.toString().toLower(), english);
        for (int s = 0; s < kSubjectCount; ++s)
            if (subjects & (quint32(1) << s)) ++hits[std::size_t(s)];
    }
    int best = -1;
    for (int s = 0; s < kSubjectCount; ++s) {
        const int h = hits[std::size_t(s)];
        // A subject needs a minimum number of hits and a minimum share of the words. Multiplying
        // avoids the rounding of an integer division: if SubjectWordsOneIn were 20, 4 hits would
        // do for 80 words (4 * 20 = 80) but not for 81.
        if (h < SubjectWordsAtLeast || h * SubjectWordsOneIn < words) continue;
        // The strict comparison leaves a tie with the earlier row.
        if (best < 0 || h > hits[std::size_t(best)]) best = s;
    }
    return best < 0 ? 0 : kSubjects[best].field;
}

// The result holds the subject itself plus its near fields, and is empty when the number is not a
// subject field. That check comes before the number is used as an index into the set.
ByteSet SubjectFieldsOfText(int subject) {
    ByteSet fields;
    if (!IsSubjectField(subject)) return fields;
    fields.set(std::size_t(subject));
    // Near fields whose marks a text of the subject also means.
    static const struct {
        int subject;
        int near;
    } kNear[] = {
        {SubjectFieldEconomy, 52},                       // finance
        {SubjectFieldMedicine, 48},                      // anatomy
        {SubjectFieldMedicine, 60},                      // pharmacy
        {SubjectFieldLaw, 59},                           // administration
        {SubjectFieldTechnology, 115},                   // mechanical engineering
        {SubjectFieldTechnology, 121},                   // electrical engineering
        {SubjectFieldTechnology, SubjectFieldComputing}, // devices
        {SubjectFieldTransport, 22},                     // aviation
    };
    // Goes through the whole table without stopping at a match, since a subject can have more than
    // one near field.
    for (const auto& n : kNear)
        if (n.subject == subject) fields.set(std::size_t(n.near));
    return fields;
}

// Takes any field number, not just those DetectSubjectOfText can return: 52 is only a near field
// of the economy, yet it is answered like the economy itself. Fields not named here, among them
// computing, law, medicine and technology, give false.
bool IsEverydaySubjectField(int field) {
    switch (field) {
    case SubjectFieldEconomy:
    case 52: // finance
    case SubjectFieldMusic:
    case SubjectFieldPolitics:
    case SubjectFieldSport:
    case SubjectFieldCooking:
    case SubjectFieldTransport: return true;
    default: return false;
    }
}

} // namespace wf
