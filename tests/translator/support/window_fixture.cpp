/*
 * Builds the translator's main window for a test and puts the process-wide state back afterwards.
 * SetUp installs the store, data folder, questions, settings and scripted pair, but the window is
 * made only by the first call of window(), which the helpers for text, keys and waiting go
 * through. The two waiting functions run a local event loop that a signal or a timer ends, then
 * ask the object itself whether it is done.
 */
#include "tests/translator/support/window_fixture.h"

#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <QDir>

namespace wf::testing {

// Defined here because the header only declares TfrmMain, and a unique_ptr needs the whole type to
// delete it.
TranslatorWindowTest::TranslatorWindowTest() = default;
TranslatorWindowTest::~TranslatorWindowTest() = default;

void TranslatorWindowTest::SetUp() {
    setRegistryStore(store);
    m_savedMode = ProgramMode();
    // Opening a file makes its folder the current one: every test leaves the folder it found.
    m_savedFolder = QDir::currentPath();
    // The flag tells an unset variable from an empty one, so that TearDown can remove it instead
    // of setting it to nothing.
    m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toLocal8Bit());
    answer({});
    CreateTransSettings();
    TransSettings->SetDefaults(1, {});
    m_pair = std::make_unique<ScriptedPair>(script);
}

void TranslatorWindowTest::TearDown() {
    if (m_window) {
        // A run still going ends before the window goes.
        script->Open();
        // The window goes first, while the forms, the pair and the settings it works with still
        // exist.
        m_window.reset();
    }
    // The program holds a plain pointer to m_ask, so it is withdrawn before the fixture's members
    // are destroyed.
    SetProgramAsk(nullptr);
    DestroyProgramForms();
    m_pair.reset();
    FreeTransSettings();
    setRegistryStore(nullptr);
    SetProgramMode(m_savedMode);
    QDir::setCurrent(m_savedFolder);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_savedDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

void TranslatorWindowTest::answer(QList<int> answers, bool dontShowAgain) {
    // A new object each time: questions() then reads from this one, and those asked before are
    // gone.
    m_ask = std::make_unique<ScriptedAsk>(std::move(answers), dontShowAgain);
    SetProgramAsk(m_ask.get());
}

TfrmMain& TranslatorWindowTest::window() {
    if (!m_window) {
        m_window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
        // Set before the window is shown, so that an update check does nothing in a test.
        FakeSystem(*m_window).CheckUpdates = [] {};
        TransSettings->LoadAll(false);
        m_window->show();
        m_window->activateWindow();
        (void)QTest::qWaitForWindowExposed(m_window.get());
        (void)QTest::qWaitForWindowActive(m_window.get());
    }
    return *m_window;
}

TfraTranslationWindow& TranslatorWindowTest::tab() {
    return *window().currentFrame();
}

void TranslatorWindowTest::setSource(const QString& text) {
    tab().SourceView().setText(text);
}

QString TranslatorWindowTest::targetText() {
    return tab().TargetView().text();
}

void TranslatorWindowTest::press(int key) {
    QTest::keyClick(tab().sourceEditor(), Qt::Key(key));
}

bool TranslatorWindowTest::waitForEnd(int milliseconds) {
    TfrmMain& main = window();
    // With no run going, TranslationEnded would not come and the loop would last until the timer.
    if (!main.isTranslating()) return true;
    QEventLoop loop;
    QObject::connect(&main, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return !main.isTranslating();
}

bool runWorker(TTranslatorThread& worker, int milliseconds) {
    QEventLoop loop;
    // Connected before Start so that a short run is not missed. Queued, because a quit that came
    // before exec would be lost; as an event it waits for the loop.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    worker.Start();
    loop.exec();
    return worker.isDone();
}

QString testDataFile(const QString& name) {
    QFile file(QStringLiteral(WRENFIELD_TEST_DATA) + u'/' + name);
    // A file that cannot be opened gives a null string, and isEmpty does not tell that from an
    // empty file.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace wf::testing
