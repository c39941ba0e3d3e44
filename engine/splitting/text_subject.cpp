#include "engine/splitting/text_subject.h"

#include "engine/splitting/technical_tokens.h"
#include "foundation/language/language_table.h"

#include <QSet>
#include <QString>

namespace wf {

namespace {

// Words of software texts, in small letters: what messages, settings and manuals of programs and devices
// speak of, and seldom anything else does.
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

QSet<QString> wordSet(const char16_t* words) {
    QSet<QString> set;
    for (const QString& w : QString::fromUtf16(words).split(u' ', Qt::SkipEmptyParts))
        set.insert(w);
    return set;
}

bool isWordEdge(QChar ch) {
    return !ch.isLetterOrNumber() && ch != u'-';
}

} // namespace

int DetectSubjectOfText(QStringView text, int language) {
    if (language != LanguageEnglish && language != LanguageGerman) return 0;
    static const QSet<QString> english = wordSet(EnglishComputingWords);
    static const QSet<QString> german = wordSet(GermanComputingWords);
    const QSet<QString>& cues = language == LanguageEnglish ? english : german;
    int words = 0;
    int hits = 0;
    qsizetype k = 0;
    const qsizetype n = text.size();
    while (k < n) {
        while (k < n && text[k].isSpace())
            ++k;
        if (k >= n) break;
        // A token that is not language counts as a word of computing.
        const int technical = TechnicalTokenLength(text.sliced(k), language);
        if (technical > 0) {
            ++words;
            ++hits;
            k += technical;
            continue;
        }
        qsizetype end = k;
        while (end < n && !text[end].isSpace())
            ++end;
        QStringView chunk = text.sliced(k, end - k);
        k = end;
        while (!chunk.isEmpty() && isWordEdge(chunk.front()))
            chunk = chunk.sliced(1);
        while (!chunk.isEmpty() && isWordEdge(chunk.back()))
            chunk.chop(1);
        if (chunk.isEmpty()) continue;
        ++words;
        const QString word = chunk.toString().toLower();
        // German nouns in the dative plural add an "n" ("Dateien", "Kennwörtern").
        if (cues.contains(word) ||
            (language == LanguageGerman && word.endsWith(u'n') && cues.contains(word.chopped(1))))
            ++hits;
    }
    return hits >= ComputingWordsAtLeast && hits * ComputingWordsOneIn >= words ? SubjectFieldComputing : 0;
}

} // namespace wf
