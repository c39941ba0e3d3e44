/*
 * Runs bulk jobs over the dictionaries of one language pair: collecting the articles of a typed
 * word list, exporting the main dictionary as numbered RTF parts or as plain lines, and counting
 * entries and meanings. Articles are rendered by the dictionary window into its own editor, and
 * are either copied from there into redLista or saved straight to a file. Prepare or Execute must
 * supply the pair and the subset before an export or a count can do anything. The long loops pump
 * the event queue, and m_running and m_stopRequested carry a button click into a loop already
 * under way.
 */
#include "translator/dictionary-window/dict_special_output.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/io/file_routines.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_files.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/dictionary-window/input_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace wf {

namespace {

constexpr char EndText[] = "End !";

// The name of part n of the export: the chosen name without its extension, the number and ".rtf".
QString partFileName(const QString& chosen, int part) {
    // The last dot counts as the start of an extension only when it comes after the last slash.
    // For part 3, "out/list.rtf" gives "out/list3.rtf", while "a.b/list" keeps its folder name and
    // gives "a.b/list3.rtf".
    QString stem = chosen;
    const int slash = int(stem.lastIndexOf(u'/'));
    const int dot = int(stem.lastIndexOf(u'.'));
    if (dot > slash) stem.truncate(dot);
    return stem + QString::number(part) + QStringLiteral(".rtf");
}

} // namespace

TfrmDictSpecialOutput::TfrmDictSpecialOutput(TTransSettings& settings, TfrmExtDict& window, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_window(window) {
    setObjectName(QStringLiteral("frmDictSpecialOutput"));
    setWindowTitle(QStringLiteral("Lista haseł"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout();
    memLista = new QPlainTextEdit(this);
    memLista->setObjectName(QStringLiteral("memLista"));
    memLista->setLineWrapMode(QPlainTextEdit::NoWrap);
    redLista = new QTextEdit(this);
    redLista->setObjectName(QStringLiteral("redLista"));
    lists->addWidget(memLista, 1);
    lists->addWidget(redLista, 3);
    layout->addLayout(lists, 1);
    prbPostep = new QProgressBar(this);
    prbPostep->setObjectName(QStringLiteral("prbPostep"));
    prbPostep->setTextVisible(false);
    layout->addWidget(prbPostep);
    auto* buttons = new QHBoxLayout();
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* made = new QPushButton(QString::fromUtf8(caption), this);
        made->setObjectName(QString::fromLatin1(name));
        // QDialog makes its push buttons auto-default, which would let Enter start one of these
        // jobs; this turns that off.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    btnKopiuj = button("btnKopiuj", "Kopiuj");
    btnStart = button("btnStart", "Start");
    btnZapisz = button("btnZapisz", "Zapisz");
    btnWszystkie2 = button("btnWszystkie2", "btnWszystkie2");
    btnWszystkie = button("btnWszystkie", "Wszystkie (RTF)");
    btnLicz = button("btnLicz", "Licz");
    buttons->addStretch(1);
    btnZamknij = button("btnZamknij", "Zamknij");
    layout->addLayout(buttons);
    m_inputBox = new TfrmOBWInputBox(m_settings, this);

    connect(btnKopiuj, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnKopiujClick);
    connect(btnStart, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnStartClick);
    connect(btnZapisz, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnZapiszClick);
    connect(btnWszystkie2, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnWszystkie2Click);
    connect(btnWszystkie, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnWszystkieClick);
    connect(btnLicz, &QPushButton::clicked, this, &TfrmDictSpecialOutput::btnLiczClick);
    connect(btnZamknij, &QPushButton::clicked, this, [this] {
        // A running export stops first; the window closes when it has.
        if (m_running) m_stopRequested = true;
        reject();
    });
}

TfrmDictSpecialOutput::~TfrmDictSpecialOutput() = default;

// Keeps only the pointer to the subset, so the subset must outlive every use of the buttons. A
// null subset is accepted: the exports and the count then return at once.
void TfrmDictSpecialOutput::Prepare(int pair, TDictionariesSubset* subset) {
    m_pair = pair;
    m_subset = subset;
}

int TfrmDictSpecialOutput::Execute(int pair, TDictionariesSubset* subset) {
    Prepare(pair, subset);
    return exec();
}

// The ask interface, when one is set, takes the place of the standard message box.
void TfrmDictSpecialOutput::message(const QString& text) {
    if (m_ask) {
        m_ask->AskUser(text, AskKindOk, AskAlignCentre, false, false);
        return;
    }
    QMessageBox::information(this, windowTitle(), text);
}

// An empty result means that no file was chosen, and the callers then stop without writing. A
// chooser function, when set, replaces the file dialog.
QString TfrmDictSpecialOutput::fileName() {
    if (m_chooseFile) return m_chooseFile();
    return QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz jako:"), QString(),
                                        QStringLiteral("Pliki RTF (*.rtf)"));
}

// Called from inside the loops so that the progress bar repaints and button clicks arrive.
// Handlers can therefore run in the middle of a job, which is why they test m_running first.
void TfrmDictSpecialOutput::process() { QCoreApplication::processEvents(); }

void TfrmDictSpecialOutput::btnStartClick() {
    if (m_running) return;
    redLista->clear();
    // An empty list still splits into one empty line, so the range is never 0 to 0, which Qt would
    // show as a busy indicator.
    const QStringList words = memLista->toPlainText().split(u'\n');
    prbPostep->setRange(0, int(words.size()));
    prbPostep->setValue(0);
    const bool phrases = m_settings.ShowPhrases;
    // The setting is shared with the dictionary window, so its value is saved above, switched off
    // while the articles are rendered, and put back after the loop.
    m_settings.ShowPhrases = false;
    m_running = true;
    QTextCursor end(redLista->document());
    int done = 0;
    for (const QString& line : words) {
        // Blank lines add nothing to the result but still move the progress bar, whose range
        // counts every line.
        const QString word = line.trimmed();
        if (!word.isEmpty()) {
            // Moves to the end of the document before each word, so that articles and notices
            // follow the order of the list even if the cursor in the visible edit was moved
            // meanwhile.
            end.movePosition(QTextCursor::End);
            if (m_window.ShowExactWord(word)) {
                // The article goes straight across with its formatting, never through the clipboard.
                end.insertFragment(QTextDocumentFragment(m_window.ArticleEditor()->document()));
                end.insertBlock();
            } else {
                // A word without an article leaves a notice in its place, set off by an empty
                // block, so the gap shows in the result.
                end.insertBlock();
                end.insertText(QStringLiteral("Uwaga: nie znaleziono \"") + word + u'"');
                end.insertBlock();
                end.insertBlock();
            }
        }
        prbPostep->setValue(++done);
        process();
    }
    m_running = false;
    m_settings.ShowPhrases = phrases;
    message(QString::fromLatin1(EndText));
}

void TfrmDictSpecialOutput::btnZapiszClick() {
    const QString name = fileName();
    if (name.isEmpty()) return;
    // Adapts the text edit to the view interface that the file routine expects.
    TextEditView view(redLista);
    if (!SaveEditToFile(&view, name, FileTypeRichText, QString(), TextEncoding::UTF8))
        message(QStringLiteral("Nie udało się zapisać pliku: ") + name);
}

void TfrmDictSpecialOutput::btnKopiujClick() {
    auto* data = new QMimeData();
    // Takes the whole document whatever is selected, and offers it both as HTML and as plain text
    // so that the receiving program can pick. The clipboard takes ownership of the data object.
    const QTextDocumentFragment all(redLista->document());
    data->setHtml(all.toHtml());
    data->setText(all.toPlainText());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TfrmDictSpecialOutput::btnWszystkieClick() {
    // During a run the same button serves as the stop button: the click arrives through process(),
    // sets the flag, and the loop ends before its next entry.
    if (m_running) {
        m_stopRequested = true;
        return;
    }
    TTransMainDictionary* main = m_subset ? m_subset->MainDictionary.get() : nullptr;
    if (!main) return;
    const QString chosen = fileName();
    if (chosen.isEmpty()) return;
    m_running = true;
    m_stopRequested = false;
    btnWszystkie->setText(QStringLiteral("Stop"));
    const int count = main->Count();
    prbPostep->setRange(0, count);
    prbPostep->setValue(0);
    m_settings.ShowPhrases = true;
    m_window.SetDisplayPronunciation(2);
    QTextEdit* article = m_window.ArticleEditor();
    TextEditView view(article);
    m_window.ClearArticle();
    // The editor gathers a whole part before it is saved, so painting is held off to spare a
    // redraw for each entry.
    article->setUpdatesEnabled(false);
    int part = 1;
    QStringList failed;
    // Saves the articles gathered so far as the current part, empties the editor and moves on to
    // the next number. A failed save is only noted, so the export continues and the final message
    // names all the files that could not be written.
    const auto savePart = [&] {
        article->setUpdatesEnabled(true);
        const QString name = partFileName(chosen, part);
        if (!SaveEditToFile(&view, name, FileTypeRichText, QString(), TextEncoding::UTF8)) failed.append(name);
        m_window.ClearArticle();
        article->setUpdatesEnabled(false);
        ++part;
    };
    // At least 1, since the loop divides by it.
    const int size = qMax(1, m_partSize);
    for (int index = 0; index < count && !m_stopRequested; ++index) {
        // The save comes before the entry is rendered. With a part size of 100, part 1 is written
        // at index 99 and holds entries 0 to 98; part 2 is written at index 199 and holds entries
        // 99 to 198.
        if ((index + 1) % size == 0) savePart();
        try {
            m_window.RenderEntry(*main, index, false, true, QStringLiteral("---"));
        } catch (const std::exception&) {
            const TTransDictionaryEntry* entry = nullptr;
            try {
                entry = main->GetEntry(index);
            } catch (const std::exception&) {
            }
            QTextCursor end(article->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QStringLiteral("---Błąd w haśle: ") + (entry ? entry->Headword : QString()));
            end.insertBlock();
        }
        prbPostep->setValue(index + 1);
        emit entryDone(index);
        process();
    }
    article->setUpdatesEnabled(true);
    // Writes what has gathered since the last full part. This also happens after a stop, so the
    // entries rendered up to then are kept.
    const QString name = partFileName(chosen, part);
    if (!SaveEditToFile(&view, name, FileTypeRichText, QString(), TextEncoding::UTF8)) failed.append(name);
    m_window.ClearArticle();
    btnWszystkie->setText(QStringLiteral("All"));
    m_running = false;
    m_stopRequested = false;
    message(failed.isEmpty() ? QString::fromLatin1(EndText)
                             : QStringLiteral("Nie udało się zapisać pliku: ") + failed.join(QStringLiteral(", ")));
}

// Writes one line of text per entry, taken from the dictionary itself, so the dictionary window
// and its editor play no part here.
void TfrmDictSpecialOutput::btnWszystkie2Click() {
    if (m_running) return;
    TTransMainDictionary* main = m_subset ? m_subset->MainDictionary.get() : nullptr;
    if (!main) return;
    const QString chosen = fileName();
    if (chosen.isEmpty()) return;
    const int count = main->Count();
    prbPostep->setRange(0, count);
    prbPostep->setValue(0);
    // QSaveFile collects the data apart from the target and replaces the target only on commit, so
    // a failed export leaves an existing file as it was.
    QSaveFile file(chosen);
    bool written = file.open(QIODevice::WriteOnly);
    for (int index = 0; written && index < count; ++index) {
        // UTF-8 without a byte-order mark, each line ended by CR LF.
        const QByteArray line = (main->GetFormattedLine(index) + QStringLiteral("\r\n")).toUtf8();
        // A short write counts as a failure and ends the loop through its condition.
        written = file.write(line) == line.size();
        prbPostep->setValue(index + 1);
        // Pumps events at index 0, 256, 512 and so on, as doing it for every line would slow down
        // a loop that does little else.
        if (index % 256 == 0) process();
    }
    written = written && CommitSaveFile(file);
    if (!written) file.cancelWriting();
    message(written ? QString::fromLatin1(EndText) : QStringLiteral("Nie udało się zapisać pliku: ") + chosen);
}

// Counts in one pass over the main dictionary, then over the proper-name dictionaries if the user
// asked for them, and writes the totals into redLista. A second click during the run asks it to
// stop.
void TfrmDictSpecialOutput::btnLiczClick() {
    if (m_running) {
        m_stopRequested = true;
        return;
    }
    TTransMainDictionary* main = m_subset ? m_subset->MainDictionary.get() : nullptr;
    if (!main) return;
    QString answer = QStringLiteral("n");
    // The input box is reused, so its title is swapped for the question and restored before the
    // answer is looked at; a cancelled question leaves it restored too.
    const QString title = m_inputBox->windowTitle();
    m_inputBox->setWindowTitle(QStringLiteral("Doliczaj słownik nazw własnych (t/n):"));
    const bool asked = m_inputBox->InputText(m_pair, answer);
    m_inputBox->setWindowTitle(title);
    if (!asked) return;
    // Only "t" means yes, in either case and with blanks around it ignored; any other answer,
    // including the preset "n", leaves the proper names out.
    const bool properNames = answer.trimmed().compare(QStringLiteral("t"), Qt::CaseInsensitive) == 0;
    m_running = true;
    m_stopRequested = false;
    btnLicz->setText(QStringLiteral("Stop"));
    redLista->clear();
    qint64 entries = 0;
    qint64 meanings = 0;
    qint64 phrases = 0;
    qint64 phraseMeanings = 0;
    // Adds to the meanings alone and gives the progress bar a fresh range for the dictionary it is
    // handed.
    const auto countMeanings = [&](TTransMainDictionary& dictionary) {
        const int count = dictionary.Count();
        prbPostep->setRange(0, count);
        for (int index = 0; index < count && !m_stopRequested; ++index) {
            const TTransDictionaryEntry* parsed = dictionary.GetEntry(index);
            if (parsed) {
                TTransDictionaryEntry entry;
                // Hidden meanings are removed from a copy, because the entry returned by the
                // dictionary is const and must stay complete.
                entry.Assign(*parsed);
                entry.DeleteHiddenMeanings();
                for (int s = 0; s < entry.Subentries.Count(); ++s)
                    meanings += entry.Subentries.GetItem(s)->Meanings.Count();
            }
            prbPostep->setValue(index + 1);
            emit entryDone(index);
            process();
        }
    };
    const int count = main->Count();
    entries = count;
    prbPostep->setRange(0, count);
    for (int index = 0; index < count && !m_stopRequested; ++index) {
        const TTransDictionaryEntry* parsed = main->GetEntry(index);
        if (parsed) {
            // Phrases are counted on the entry as read, before the hidden meanings are dropped
            // from the copy.
            phrases += parsed->Phrases.Count();
            for (int p = 0; p < parsed->Phrases.Count(); ++p)
                phraseMeanings += parsed->Phrases.GetItem(p)->Text.count(u',') + 1;
            TTransDictionaryEntry entry;
            entry.Assign(*parsed);
            entry.DeleteHiddenMeanings();
            for (int s = 0; s < entry.Subentries.Count(); ++s)
                meanings += entry.Subentries.GetItem(s)->Meanings.Count();
        }
        prbPostep->setValue(index + 1);
        emit entryDone(index);
        process();
    }
    // A stop during the main pass skips the proper names altogether. Either of the two
    // dictionaries may be absent.
    if (properNames && !m_stopRequested) {
        if (m_subset->SnwDictionary) countMeanings(*m_subset->SnwDictionary);
        if (m_subset->CommonSnwDictionary) {
            countMeanings(*m_subset->CommonSnwDictionary);
            entries += m_subset->CommonSnwDictionary->Count();
        }
    }
    // A pair without a reference dictionary reports 0.
    const int references = m_subset->ReferenceDictionary ? m_subset->ReferenceDictionary->Count() : 0;
    // The new cursor stands at the start, which is also the end here, since redLista was cleared
    // before counting.
    QTextCursor end(redLista->document());
    const QStringList lines = {
        QStringLiteral("Słownik ") + GetPairDisplayName(m_pair) + u':',
        QStringLiteral("Liczba haseł:\t%1").arg(entries),
        QStringLiteral("Liczba znaczeń:\t%1").arg(meanings),
        QStringLiteral("Liczba zwrotów pod hasłami:\t%1").arg(phrases),
        QStringLiteral("Liczba znaczeń zwrotów pod hasłami:\t%1").arg(phraseMeanings),
        QStringLiteral("Liczba odwołań:\t%1").arg(references),
    };
    end.insertText(lines.join(u'\n'));
    message(QString::fromLatin1(EndText));
    btnLicz->setText(QStringLiteral("Licz"));
    m_running = false;
    m_stopRequested = false;
}

} // namespace wf
