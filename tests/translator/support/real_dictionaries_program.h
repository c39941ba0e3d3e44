#pragma once

// The translator's program state over the real dictionaries of WRENFIELD_DICTIONARY_DIR, for tests that run
// the main window on them: this build's product record, an empty in-memory settings store, a private data home,
// a scripted ask dialog, the settings and the engine's pair factories. Everything is put back when the object
// goes, also when a failed assertion ends the test early.

#include "dictionary/sets/dictionaries_sets.h"
#include "engine/pair_factory.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "platform/registry_store.h"
#include "tests/foundation/product_record_guard.h"
#include "program-ui/pair_factories.h"
#include "translator/main/program_forms.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace wf::testing {

class RealDictionariesProgram {
public:
    // The folder of the real dictionaries, or empty when there are none (the test then skips).
    static QString Folder() {
        const QString folder = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
        return !folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/engdeu1.sg")) ? folder : QString();
    }

    explicit RealDictionariesProgram(const QString& folder)
        : m_record(ThisBuildAppConst()), m_savedHome(qgetenv("XDG_DATA_HOME")) {
        setRegistryStore(std::make_shared<MemoryRegistryStore>());
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        SetProgramDataFolder(folder);
        SetProgramAsk(&ask);
        CreateTransSettings();
        TransSettings->SetDefaults(1, {});
        InstallTranslatorPairFactories();
    }

    ~RealDictionariesProgram() {
        if (TransSettings) {
            TransSettings->OpenPairDictionariesHook = nullptr;
            TransSettings->SaveUserDataHook = nullptr;
        }
        DictionariesSets().Clear();
        InstallPairFactory(LanguageEnglish, LanguageGerman, nullptr);
        InstallPairFactory(LanguageGerman, LanguageEnglish, nullptr);
        FreeTransSettings();
        SetProgramAsk(nullptr);
        SetProgramDataFolder(QString());
        setRegistryStore(nullptr);
        qputenv("XDG_DATA_HOME", m_savedHome);
    }

    RealDictionariesProgram(const RealDictionariesProgram&) = delete;
    RealDictionariesProgram& operator=(const RealDictionariesProgram&) = delete;

    ScriptedAsk ask;

private:
    ProductRecordGuard m_record;
    QTemporaryDir m_home;
    QByteArray m_savedHome;
};

} // namespace wf::testing
