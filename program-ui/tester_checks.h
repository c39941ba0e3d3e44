#pragma once

// The batch checks of the test options window and the test frequency table, without any window: the
// pronunciation list of a Russian dictionary, the by-ear converter's test against such a list, the report
// of interface texts left untranslated, and the unknown-word frequency table with its file. The window
// shows their progress; tests call the checks directly.

#include "foundation/product/gui_texts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wf {

class TDictionariesSubset;
class TFrequency;
class TTransDictionary;
class TTransMainDictionary;

// The respelling without its stress marks: "´" dropped and "á", "é", "í", "ú", "ý" written plain.
QString PlainPronunciation(const QString& respelling);

// The line of the by-ear test for a line of a pronunciation list ("heard _ expected {respelling}"): the
// line with " §OK" when the heard text converts to the expected word, " §różne: " and the dictionary's
// headword when it converts to another word, " §brak: " and the converted text when that is no word of
// the main dictionary. convert turns the heard text into the spelling of the dictionary.
QString HeardTestLine(const QString& line, TTransMainDictionary* main,
                      const std::function<QString(const QString&)>& convert);

// The lines of the interface-text report over a table indexed by text id (row 0 unused): an id whose
// Polish text is not empty and whose French, German, Italian or Spanish text is missing or equal to the
// Polish one is listed as "X1" .. "X4" with its id and Polish text (its line breaks written "\n").
QStringList InterfaceTextReport(const std::vector<GuiTextRow>& table);
// The program's own interface texts as such a table.
std::vector<GuiTextRow> InterfaceTextTable();

// A run of the pronunciation list or the by-ear test. One runs at a time: Running is true while one
// does, and RequestStop (the window's stop button) ends it after the line at hand.
class TTesterChecks : public QObject {
    Q_OBJECT
public:
    // The by-ear converter: the heard text in the spelling of the subset's dictionary.
    using TConverter = std::function<QString(const QString&, TDictionariesSubset*)>;

    // The pronunciation list of the main dictionary, entry by entry: "plain _ headword {respelling}".
    // Ends early when a stop is asked for; what was collected is returned.
    QStringList PronunciationList(TTransMainDictionary* main);
    // Converts the heard text of every line and checks it against the main dictionary of the subset,
    // saving the lines to outputFile after the lines 100, 200, ... (counted from 0) and at the end (or,
    // when that fails, to outputFile + "a"). Ends early when a stop is asked for. The name written to, or
    // empty when neither could be written.
    QString HeardTest(const QStringList& lines, TDictionariesSubset* subset, const QString& outputFile);

    bool Running() const { return m_running; }
    // Ends the running check after the line at hand; between checks it does nothing (a stop is not kept
    // for the next check).
    void RequestStop();
    // The converter the by-ear test uses; ConvertHeardText over the subset when none is set.
    void SetConverter(TConverter converter);

signals:
    // The text at hand (a headword, a heard text), before it is worked on; a stop asked for from here
    // ends the check there.
    void progress(const QString& text);

private:
    class RunScope;

    bool m_running = false;
    bool m_stop = false;
    TConverter m_convert;
};

// Reads a text file's lines (UTF-8, a byte-order mark skipped, CR LF or LF); false when it cannot be read.
bool ReadTesterLines(const QString& fileName, QStringList& lines);

// ---- The test frequency table ----
// The one table of unknown words of a test build, alive as long as the program.
TFrequency& TestFrequency();
// Its file: the settings' data folder followed by "freq_<product id>_<program mode>.dat".
QString TestFrequencyFileName();
// Deletes every word of every table that the reference dictionary or, failing that, the main dictionary
// knows; either may be null.
void DeleteKnownFrequencyWords(TFrequency& frequency, TTransDictionary* reference, TTransDictionary* main);

} // namespace wf
