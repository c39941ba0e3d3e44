// window-shots: renders named scenes of the programs' windows to PNG files, so that a change to a window
// can be looked at. Run it under a display (scripts/screenshots.sh uses xvfb-run).
//
//   window-shots [--list] [--output DIR] [SCENE...]
//
// Without scene names every scene is rendered. The settings store is an empty one held in memory: the
// scenes never read or change the user's settings. Each scene leaves the process as it found it: the
// working folder (an empty temporary one the scenes start in), the settings store and the speech component
// are put back once its window is gone, and the next scene starts without a settings object.

#include "scene_registry.h"

#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

using namespace wf;
using namespace wf::shots;

namespace {

// Lets the window finish its layout and painting.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("window-shots"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders scenes of the programs' windows to PNG."));
    parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the scenes and stop."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Folder of the PNG files."),
                                          QStringLiteral("folder"), QStringLiteral("."));
    parser.addOption(listOption);
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("Scenes to render (default: all)."),
                                 QStringLiteral("[SCENE...]"));
    parser.process(application);

    const auto store = std::make_shared<MemoryRegistryStore>();
    setRegistryStore(store);
    const std::vector<WindowScene> scenes = RegisteredScenes();
    if (parser.isSet(listOption)) {
        for (const WindowScene& scene : scenes)
            std::printf("%-32s %s\n", qPrintable(scene.Name), qPrintable(scene.Description));
        return 0;
    }
    const QStringList wanted = parser.positionalArguments();
    for (const QString& name : wanted) {
        const bool known = std::any_of(scenes.begin(), scenes.end(), [&](const WindowScene& s) { return s.Name == name; });
        if (!known) {
            std::fprintf(stderr, "window-shots: no scene is named %s (see --list)\n", qPrintable(name));
            return 2;
        }
    }
    // Taken as an absolute path now: a scene may change the working folder (opening a file does, as in
    // the programs), and each scene gets back the one the tool started in.
    const QDir output(QFileInfo(parser.value(outputOption)).absoluteFilePath());
    if (!QDir().mkpath(output.absolutePath())) {
        std::fprintf(stderr, "window-shots: cannot create %s\n", qPrintable(output.absolutePath()));
        return 2;
    }
    // The scenes run in an empty folder of their own: the programs' file dialogs read the working
    // folder, and a busy one (a build tree) would slow every scene that makes them.
    SetStartFolder(QDir::currentPath());
    const QTemporaryDir quiet;
    const QString startFolder = quiet.isValid() ? quiet.path() : StartFolder();
    QDir::setCurrent(startFolder);
    int failures = 0;
    for (const WindowScene& scene : scenes) {
        if (!wanted.isEmpty() && !wanted.contains(scene.Name)) continue;
        // Every scene starts without a settings object: one that needs settings makes its own (the
        // translator's scenes share one they keep), and none frees another scene's.
        TransSettings = nullptr;
        std::unique_ptr<QWidget> window = scene.Make();
        window->show();
        settle();
        const QString file = output.absoluteFilePath(scene.Name + QStringLiteral(".png"));
        if (window->grab().save(file)) {
            std::printf("%s\n", qPrintable(file));
            std::fflush(stdout);
        } else {
            std::fprintf(stderr, "window-shots: cannot write %s\n", qPrintable(file));
            ++failures;
        }
        window->hide();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QDir::setCurrent(startFolder);
        TransSettings = nullptr;
        setRegistryStore(store);
    }
    return failures == 0 ? 0 : 1;
}
