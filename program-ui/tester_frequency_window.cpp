/*
 * Shows the tables of unknown words with their counts and lets the tester prune, clear and export
 * them. The window works on a table it does not own, by default the one from TestFrequency, and
 * reads the rows afresh when a table is chosen or after pruning. Showing the window fills the
 * choice of tables with none selected, and selecting one fills the grid. Questions and file names
 * go first to the prompts object, if one is set, and to ordinary dialogs when it gives no answer.
 * Loading and saving also carry the tracking box to and from the settings.
 */
#include "program-ui/tester_frequency_window.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/io/word_frequency.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/tester_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The value 16 in DiagnosticFlags. The other bits of that byte belong to other switches and must
// survive a save.
constexpr quint8 FrequencyTrackingBit = 1 << 4;

} // namespace

TfrmTesterFrequency::TfrmTesterFrequency(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Frekwencja nieznanych"_s);
    // Borrowed, not owned: the window never deletes the table, and one given through SetFrequency
    // must outlive its use here.
    m_frequency = &TestFrequency();

    cmbFreq = new QComboBox(this);
    cmbFreq->setMinimumWidth(160);
    btnSprawdz = new QPushButton(u"Sprawdź"_s, this);
    btnCzysc = new QPushButton(u"Czysc"_s, this);
    sgrFreq = new QTableWidget(0, 2, this);
    sgrFreq->setHorizontalHeaderLabels({u"Slowo"_s, u"Frekwencja"_s});
    sgrFreq->verticalHeader()->hide();
    // The word column takes what the count column (wide enough for its header) leaves.
    sgrFreq->setColumnWidth(0, 306);
    sgrFreq->setColumnWidth(1, qMax(64, sgrFreq->horizontalHeader()->sectionSizeHint(1)));
    // Stretching overrides the width set above for the word column as soon as the grid is laid
    // out.
    sgrFreq->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sgrFreq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrFreq->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrFreq->verticalHeader()->setDefaultSectionSize(sgrFreq->fontMetrics().height() + 6);
    sgrFreq->setMinimumSize(306 + 64 + 2 * sgrFreq->frameWidth() + 24, 320);
    btnEksport = new QPushButton(u"Eksport..."_s, this);
    chbFreqSledz = new QCheckBox(u"Sledz frekwencje"_s, this);
    chbFreqSledz->setChecked(true);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);

    connect(cmbFreq, &QComboBox::currentIndexChanged, this, [this] { cmbFreqChange(); });
    connect(btnSprawdz, &QPushButton::clicked, this, [this] { btnSprawdzClick(); });
    connect(btnCzysc, &QPushButton::clicked, this, [this] { btnCzyscClick(); });
    connect(btnEksport, &QPushButton::clicked, this, [this] { btnEksportClick(); });
    // Of the window's buttons only this one saves; closing the window in another way writes
    // neither the file nor the tracking bit.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // A test tool: a file that cannot be written is passed over, as a failed load is.
        SaveFrequencyFile();
        accept();
    });

    const std::pair<QObject*, const char*> parts[] = {
        {cmbFreq, "cmbFreq"}, {btnSprawdz, "btnSprawdz"}, {btnCzysc, "btnCzysc"},
        {sgrFreq, "sgrFreq"}, {btnEksport, "btnEksport"}, {chbFreqSledz, "chbFreqSledz"},
        {btnOK, "btnOK"}};
    // Object names let outside code find these private parts with findChild.
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(cmbFreq);
    top->addWidget(btnSprawdz);
    top->addWidget(btnCzysc);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(sgrFreq, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnEksport);
    bottom->addWidget(chbFreqSledz);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    layout->addLayout(bottom);
    resize(sizeHint());
}

TfrmTesterFrequency::~TfrmTesterFrequency() = default;

void TfrmTesterFrequency::SetTracking(bool on) {
    chbFreqSledz->setChecked(on);
}

void TfrmTesterFrequency::LoadFrequencyFile() {
    // The box follows the settings in every build, while the table below is read in test builds
    // only.
    if (TransSettings) chbFreqSledz->setChecked(TransSettings->DiagnosticFlags & FrequencyTrackingBit);
    if (!CurrentAppConst().TestBuild || !m_frequency) return;
    m_frequency->Clear();
    // A missing file leaves the table empty; a damaged one what could be read of it.
    m_frequency->LoadFromFile(TestFrequencyFileName());
}

bool TfrmTesterFrequency::SaveFrequencyFile() {
    if (TransSettings) {
        quint8& flags = TransSettings->DiagnosticFlags;
        // The bit operations yield int, hence the casts back to quint8. With flags 0x48 a ticked
        // box gives 0x58 and a cleared one leaves 0x48.
        flags = chbFreqSledz->isChecked() ? quint8(flags | FrequencyTrackingBit)
                                          : quint8(flags & ~FrequencyTrackingBit);
    }
    // Having nothing to write counts as success, so false means only that writing the file failed.
    if (!CurrentAppConst().TestBuild || !m_frequency) return true;
    return m_frequency->SaveToFile(TestFrequencyFileName());
}

void TfrmTesterFrequency::showEvent(QShowEvent* event) {
    // The list is rebuilt on each show event because the number of tables may have changed since
    // the last one; the earlier selection is lost.
    fillTableList();
    QDialog::showEvent(event);
    // Centres the window over its parent's top-level window. With that centre at (800, 500) and a
    // size of 400 by 300, rect().center() is (199, 149) and the window moves to (601, 351).
    if (parentWidget()) move(parentWidget()->window()->frameGeometry().center() - rect().center());
}

void TfrmTesterFrequency::fillTableList() {
    {
        // Adding the first item to an empty combo box selects it and sends currentIndexChanged;
        // blocked, this does not fill the grid while the list is being built.
        const QSignalBlocker blocker(cmbFreq);
        cmbFreq->clear();
        const int count = m_frequency ? m_frequency->Count() : 0;
        for (int n = 1; n <= count; ++n)
            cmbFreq->addItem(u"Frekwencja %1"_s.arg(n));
        cmbFreq->setCurrentIndex(-1);
    }
    // The blocked signals did not reach cmbFreqChange, so the old rows are removed here.
    sgrFreq->setRowCount(0);
}

void TfrmTesterFrequency::cmbFreqChange() {
    // A hidden window does no sorting or filling; its grid is emptied again when it is shown.
    if (!isVisible()) return;
    sgrFreq->setRowCount(0);
    const int index = cmbFreq->currentIndex();
    // The index is -1 while no table is selected, and the grid then stays empty.
    TFrequencyList* list = m_frequency && index >= 0 ? m_frequency->GetList(index) : nullptr;
    if (!list) return;
    // Must come before the rows are read, as words and counts are fetched by their position in the
    // list.
    list->SortByFrequency();
    // The rows have to exist before setItem can place anything in them; the grid then owns the
    // items.
    sgrFreq->setRowCount(list->Count());
    for (int i = 0; i < list->Count(); ++i) {
        sgrFreq->setItem(i, 0, new QTableWidgetItem(list->GetWord(i)));
        auto* count = new QTableWidgetItem(QString::number(list->GetFrequency(i)));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sgrFreq->setItem(i, 1, count);
    }
}

void TfrmTesterFrequency::btnSprawdzClick() {
    if (!m_frequency) return;
    // The subset from the prompts wins; the translator's pair is used only when they give none.
    TDictionariesSubset* subset = m_prompts ? m_prompts->Dictionaries() : nullptr;
    if (!subset) {
        // Without settings the pair is 0, which means no subset, and no word is deleted.
        const int pair = TransSettings ? TransSettings->TranslationPairTrans : 0;
        subset = pair > 0 ? DictionariesSets().SubsetForPair(pair, 1) : nullptr;
    }
    if (subset)
        DeleteKnownFrequencyWords(*m_frequency, subset->ReferenceDictionary.get(),
                                  subset->MainDictionary.get());
    // The lists may have become shorter, so the selected table is drawn again.
    cmbFreqChange();
}

void TfrmTesterFrequency::btnCzyscClick() {
    const QString question = u"Na pewno?"_s;
    // An empty optional means that the question was not answered and the message box has to ask;
    // an answer of false is a real "no" and opens no box.
    const std::optional<bool> answered = m_prompts ? m_prompts->AskYesNo(question) : std::nullopt;
    const bool yes = answered ? *answered
                              : QMessageBox::question(this, u"Uwaga"_s, question,
                                                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!yes) return;
    if (m_frequency) m_frequency->Clear();
    {
        // The selection change caused by clearing would only call cmbFreqChange needlessly. The
        // choice of tables stays empty until the window is shown again.
        const QSignalBlocker blocker(cmbFreq);
        cmbFreq->clear();
    }
    sgrFreq->setRowCount(0);
}

void TfrmTesterFrequency::btnEksportClick() {
    const std::optional<QString> chosen = m_prompts ? m_prompts->AskSaveFile() : std::nullopt;
    const QString fileName =
        chosen ? *chosen
               : QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                              u"Pliki tekstowe (*.txt);;Wszystkie pliki (*)"_s);
    // An empty name, from a cancelled dialog or from the prompts, ends the export without a
    // message.
    if (fileName.isEmpty() || !m_frequency) return;
    if (!m_frequency->SaveReport(fileName, true))
        QMessageBox::warning(this, windowTitle(), u"Nie można zapisać pliku %1."_s.arg(fileName));
}

} // namespace wf
