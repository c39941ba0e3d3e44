/*
 * Runs the word-frequency analysis from a modal dialog, shows its results in three text panes and
 * saves them. Prepare lends the analysis its dictionaries and notes the edit to scan; runAnalysis
 * then scans, sorts and fills the panes in one call on the window's thread. The analysis reports
 * back by signals, and its working signal pumps the event queue, so clicks, timer ticks and
 * closing arrive while runAnalysis is still on the stack. While m_running is set, those handlers
 * ask for a stop, and m_closeAfterRun puts the closing off until the run ends. Saving reads the
 * panes, not the analysis.
 */
#include "program-ui/word_frequency_window.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/io/file_routines.h"
#include "foundation/product/language_pairs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

// Builds the whole text in memory and writes it at once, as UTF-8 without a byte order mark. The
// last line gets its line end too: "a - 2" and "b - 1" give 14 bytes, and an empty list gives an
// empty file. False means that opening, writing or committing failed.
bool WriteWordFrequencyLines(const QString& fileName, const QStringList& lines) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // A short count and the -1 of a failed write both end here. QSaveFile writes to a temporary
    // file until the commit, so the destination keeps its earlier contents.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

namespace {

QPlainTextEdit* resultEdit(QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Zero means no limit on the number of lines, so a long list is not cut at the top.
    edit->setMaximumBlockCount(0);
    return edit;
}

} // namespace

TfrmWordFrequency::TfrmWordFrequency(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Analiza frekwencyjna"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    rgpAnaliza = new QGroupBox(u" Rodzaj analizy: "_s, this);
    rgpAnalizaItems = new QButtonGroup(this);
    auto* kinds = new QHBoxLayout(rgpAnaliza);
    // The order must match the Kinds enum: the loop index becomes the button id, which is later
    // passed unchanged to SetKind. The third text gets id 2, KindQuick.
    const QStringList kindTexts = {u"standardowa"_s, u"wszystkie formy os."_s, u"szybka"_s,
                                   u"analiza kodów"_s, u"nazwowniik"_s};
    for (int k = 0; k < kindTexts.size(); ++k) {
        auto* item = new QRadioButton(kindTexts[k], rgpAnaliza);
        rgpAnalizaItems->addButton(item, k);
        kinds->addWidget(item);
    }
    // setChecked does not emit idClicked, so rgpAnalizaClick does not run here; chbLacz is
    // therefore disabled by hand below to suit the standard kind.
    rgpAnalizaItems->button(0)->setChecked(true);
    connect(rgpAnalizaItems, &QButtonGroup::idClicked, this, [this] { rgpAnalizaClick(); });

    chbLacz = new QCheckBox(u"Łącz wielkie i małe litery (opcja szybka)"_s, this);
    chbLacz->setChecked(true);
    chbLacz->setEnabled(false);
    chbZwroty = new QCheckBox(u"Szukaj zwrotów"_s, this);
    chbZwroty->setChecked(true);
    chbZwrotyOsobno = new QCheckBox(u"Pokaż zwroty osobno"_s, this);
    chbZwrotyOsobno->setChecked(true);
    chbApostrof = new QCheckBox(u"Nie rozdzielaj apostr."_s, this);

    lblCzasElapsed = new QLabel(u"Czas działania: 00:00"_s, this);
    lblCzasLeft = new QLabel(u"Czas pozostały: 00:00"_s, this);
    lblPostep = new QLabel(u"Krok:"_s, this);
    prbPostep = new QProgressBar(this);
    prbPostep->setTextVisible(false);
    prbPostep->setRange(0, 100);
    prbPostep->setValue(0);

    pgcWyniki = new QTabWidget(this);
    redZnal = resultEdit(pgcWyniki);
    redZwroty = resultEdit(pgcWyniki);
    redNieZnal = resultEdit(pgcWyniki);
    pgcWyniki->addTab(redZnal, u"Słowa znalezione"_s);
    pgcWyniki->addTab(redZwroty, u"Zwroty znalezione"_s);
    pgcWyniki->addTab(redNieZnal, u"Słowa nie znalezione"_s);

    btnZnalPlik = new QPushButton(u"Zapisz znalezione"_s, this);
    btnZwrotyPlik = new QPushButton(u"Zapisz zwroty"_s, this);
    btnNieZnalPlik = new QPushButton(u"Zapisz nie znalezione"_s, this);
    btnAnalizuj = new QPushButton(u"&Analizuj"_s, this);
    btnAnalizuj->setDefault(true);
    btnZamknij = new QPushButton(u"Zamknij"_s, this);
    connect(btnAnalizuj, &QPushButton::clicked, this, [this] { btnAnalizujClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { close(); });
    connect(btnZnalPlik, &QPushButton::clicked, this, [this] { btnZnalPlikClick(); });
    connect(btnZwrotyPlik, &QPushButton::clicked, this, [this] { btnZwrotyPlikClick(); });
    connect(btnNieZnalPlik, &QPushButton::clicked, this, [this] { btnNieZnalPlikClick(); });

    Timer = new QTimer(this);
    // One tick stands for one second in TimerTimer, so the interval and the counting there must
    // change together.
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgpAnaliza);
    auto* options = new QGridLayout;
    options->addWidget(chbLacz, 0, 0);
    options->addWidget(chbZwroty, 0, 1);
    options->addWidget(chbZwrotyOsobno, 1, 0);
    options->addWidget(chbApostrof, 1, 1);
    layout->addLayout(options);
    auto* times = new QHBoxLayout;
    times->addWidget(lblCzasElapsed);
    times->addStretch();
    times->addWidget(lblCzasLeft);
    layout->addLayout(times);
    layout->addWidget(lblPostep);
    layout->addWidget(prbPostep);
    layout->addWidget(pgcWyniki, 1);
    auto* saves = new QHBoxLayout;
    saves->addWidget(btnZnalPlik);
    saves->addWidget(btnZwrotyPlik);
    saves->addWidget(btnNieZnalPlik);
    saves->addStretch();
    layout->addLayout(saves);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnalizuj);
    buttons->addWidget(btnZamknij);
    layout->addLayout(buttons);
    pgcWyniki->setMinimumSize(560, 300);
    // The size is taken once, after the layout is filled and the tabs have their minimum, and then
    // fixed; a widget added later than this would not be allowed for.
    setFixedSize(sizeHint());

    const std::pair<QObject*, const char*> parts[] = {{rgpAnaliza, "rgpAnaliza"},
                                                      {rgpAnalizaItems, "rgpAnalizaItems"},
                                                      {chbLacz, "chbLacz"},
                                                      {chbZwroty, "chbZwroty"},
                                                      {chbZwrotyOsobno, "chbZwrotyOsobno"},
                                                      {chbApostrof, "chbApostrof"},
                                                      {lblCzasElapsed, "lblCzasElapsed"},
                                                      {lblCzasLeft, "lblCzasLeft"},
                                                      {lblPostep, "lblPostep"},
                                                      {prbPostep, "prbPostep"},
                                                      {pgcWyniki, "pgcWyniki"},
                                                      {redZnal, "redZnal"},
                                                      {redZwroty, "redZwroty"},
                                                      {redNieZnal, "redNieZnal"},
                                                      {btnZnalPlik, "btnZnalPlik"},
                                                      {btnZwrotyPlik, "btnZwrotyPlik"},
                                                      {btnNieZnalPlik, "btnNieZnalPlik"},
                                                      {btnAnalizuj, "btnAnalizuj"},
                                                      {btnZamknij, "btnZamknij"},
                                                      {Timer, "Timer"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    // Without this the window would freeze for the whole run and the stop button would do nothing.
    // It also means that any slot of this window can run in the middle of a scan or a sort.
    connect(&m_analysis, &TWordFrequencyAnalysis::working, this, [] { QCoreApplication::processEvents(); });
    connect(&m_analysis, &TWordFrequencyAnalysis::progressRange, this, [this](qint64 maximum) {
        // The bar holds int values, so a larger maximum is cut: 3000000000 becomes 2147483647, and
        // setProgress then holds later positions at that end.
        prbPostep->setRange(0, int(qMin<qint64>(maximum, std::numeric_limits<int>::max())));
    });
    connect(&m_analysis, &TWordFrequencyAnalysis::progressPosition, this,
            [this](qint64 position) { setProgress(position); });
}

TfrmWordFrequency::~TfrmWordFrequency() = default;

// QProgressBar ignores a value outside its range, so the position is bounded first: with a maximum
// of 100, position 120 shows a full bar instead of leaving the old value. Bounding in 64 bits also
// comes before the narrowing to int.
void TfrmWordFrequency::setProgress(qint64 position) {
    prbPostep->setValue(
        int(qBound<qint64>(qint64(prbPostep->minimum()), position, qint64(prbPostep->maximum()))));
}

// Must come before a run, as Execute does it. A pair of 0 or below, or one without a subset, gives
// three null dictionaries, which the analysis accepts. The dictionaries and the edit are only
// borrowed, so they must outlive the runs that use them.
void TfrmWordFrequency::Prepare(int pair, RichTextView* edit) {
    if (m_prompts) m_prompts->OpenDictionarySet(PairSourceLanguage(pair), PairTargetLanguage(pair));
    TDictionariesSubset* subset = pair > 0 ? DictionariesSets().SubsetForPair(pair, 3) : nullptr;
    m_analysis.SetDictionaries(subset ? subset->ReferenceDictionary.get() : nullptr,
                               subset ? subset->MainDictionary.get() : nullptr,
                               subset ? subset->UserDictionary.get() : nullptr, PairSourceLanguage(pair));
    m_edit = edit;
}

void TfrmWordFrequency::Execute(int pair, RichTextView* edit) {
    Prepare(pair, edit);
    exec();
}

void TfrmWordFrequency::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_running = false;
    lblCzasElapsed->setText(u"Czas działania: 00:00"_s);
    lblCzasLeft->setText(u"Czas pozostały: 00:00"_s);
}

void TfrmWordFrequency::rgpAnalizaClick() {
    // checkedId is -1 when no button is checked; qMax turns that into the standard kind.
    m_analysis.SetKind(qMax(0, rgpAnalizaItems->checkedId()));
    chbLacz->setEnabled(m_analysis.Kind() == TWordFrequencyAnalysis::KindQuick);
}

// The kind must be set before this call, because the analysis decides here whether its found list
// is case sensitive.
void TfrmWordFrequency::clearResults() {
    m_analysis.Clear();
    redZnal->clear();
    redZwroty->clear();
    redNieZnal->clear();
}

// One button both starts and stops. A click during a run comes from the event pump inside
// runAnalysis and only sets the flag; Scan ends before its next paragraph, and what was counted so
// far is still sorted and shown.
void TfrmWordFrequency::btnAnalizujClick() {
    if (m_running) {
        m_analysis.SetStop(true);
        return;
    }
    runAnalysis();
}

void TfrmWordFrequency::runAnalysis() {
    m_analysis.SetKind(qMax(0, rgpAnalizaItems->checkedId()));
    m_analysis.SetFindPhrases(chbZwroty->isChecked());
    m_analysis.SetKeepApostrophe(chbApostrof->isChecked());
    m_analysis.SetJoinCase(chbLacz->isChecked());
    m_running = true;
    // A stop request stays until it is taken back; left over from the last run, it would end this
    // scan before its first paragraph.
    m_analysis.SetStop(false);
    // A click on another kind would reach rgpAnalizaClick through the event pump and change the
    // kind of the analysis in mid-run.
    rgpAnaliza->setEnabled(false);
    btnAnalizuj->setText(u"&Przerwij"_s);
    clearResults();
    lblPostep->setText(u"Krok 1 z 3: szukanie słów"_s);
    m_elapsed = 0;
    Timer->start();

    m_analysis.Scan(m_edit);

    // The quick kind looks nothing up, so there is no not-found list to sort, and the case join
    // takes the place of that step. With the join off, the label goes from step 1 straight to step
    // 3.
    if (m_analysis.Kind() == TWordFrequencyAnalysis::KindQuick) {
        if (chbLacz->isChecked()) {
            lblPostep->setText(u"Krok 2 z 3: łączenie liter"_s);
            m_analysis.JoinCaseVariants();
        }
        lblPostep->setText(u"Krok 3 z 3: sortowanie znalezionych słów"_s);
        m_analysis.SortFound();
    } else {
        lblPostep->setText(u"Krok 2 z 3: sortowanie znalezionych słów"_s);
        m_analysis.SortFound();
        lblPostep->setText(u"Krok 3 z 3: sortowanie nie znalezionych słów"_s);
        m_analysis.SortNotFound();
    }

    QStringList found, phrases, notFound;
    // This box is read only now, so a change made during the run still counts.
    m_analysis.OutputLines(chbZwrotyOsobno->isChecked(), found, phrases, notFound);
    redZnal->setPlainText(found.join(u'\n'));
    redZwroty->setPlainText(phrases.join(u'\n'));
    redNieZnal->setPlainText(notFound.join(u'\n'));

    Timer->stop();
    lblCzasLeft->setText(u"Czas pozostały: 00:00"_s);
    lblPostep->setText(u"Koniec analizy"_s);
    btnAnalizuj->setText(u"&Process"_s);
    rgpAnaliza->setEnabled(true);
    m_running = false;
    // The flag is cleared so that a later run of the same dialog does not close it as well.
    if (m_closeAfterRun) {
        // The window was closed during the run: it closes now, without the end message.
        m_closeAfterRun = false;
        QDialog::done(QDialog::Rejected);
        clearResults();
        return;
    }
    const QString message = u"Analiza zakończona"_s;
    // The message box is the fallback when there is no prompts object or its ShowMessage returns
    // false.
    if (!m_prompts || !m_prompts->ShowMessage(message))
        QMessageBox::information(this, windowTitle(), message);
}

// Counts ticks, not clock time: ticks arrive only when the analysis pumps events, and a QTimer
// does not make up for missed ones, so a long step makes the clock lag. After 30 ticks at position
// 250 of 1000 the estimate is 30 × 1000 ÷ 250 − 30 = 90 seconds, shown as 01:30.
void TfrmWordFrequency::TimerTimer() {
    ++m_elapsed;
    const qint64 remaining =
        WordFrequencyRemainingSeconds(m_elapsed, prbPostep->maximum(), prbPostep->value());
    lblCzasElapsed->setText(u"Czas działania: "_s + WordFrequencyClock(m_elapsed));
    lblCzasLeft->setText(u"Czas pozostały: "_s + WordFrequencyClock(remaining));
}

// When idle, the base class handles the event by calling reject, which leads to done and so clears
// the results.
void TfrmWordFrequency::closeEvent(QCloseEvent* event) {
    if (m_running) {
        m_analysis.SetStop(true);
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape comes here through reject without a close event, so the guard of closeEvent is needed
// again. The result asked for during a run is dropped; runAnalysis later closes with Rejected.
void TfrmWordFrequency::done(int result) {
    if (m_running) {
        m_analysis.SetStop(true);
        m_closeAfterRun = true;
        return;
    }
    QDialog::done(result);
    clearResults();
}

void TfrmWordFrequency::saveLines(QPlainTextEdit* edit) {
    QString fileName;
    // An answer from the prompts object wins over the file dialog, even an empty one, which then
    // counts as cancelled below.
    if (std::optional<QString> chosen = m_prompts ? m_prompts->AskSaveFile() : std::nullopt)
        fileName = *chosen;
    else
        fileName = QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                                u"Pliki tekstowe (*.txt);;Wszystkie pliki (*)"_s);
    if (fileName.isEmpty()) return;
    // Empty text needs its own case, since splitting an empty string gives one empty line and the
    // file would hold a lone line end. Otherwise the split undoes the join of runAnalysis, one
    // item to a line.
    const QString text = edit->toPlainText();
    // A test tool: a file that cannot be written is passed over in silence.
    WriteWordFrequencyLines(fileName, text.isEmpty() ? QStringList() : text.split(u'\n'));
}

void TfrmWordFrequency::btnZnalPlikClick() {
    saveLines(redZnal);
}

void TfrmWordFrequency::btnZwrotyPlikClick() {
    saveLines(redZwroty);
}

void TfrmWordFrequency::btnNieZnalPlikClick() {
    saveLines(redNieZnal);
}

} // namespace wf
