#pragma once

// Small dictionaries of both directions for the tests and the pictures of the translator's windows:
// English to German and German to English, each with a main dictionary, reference forms (word forms to
// their base forms) and a user dictionary, in the line format of the real dictionaries. They are written
// as text files into a folder that a test-build product record names as its data folder.
//
// FixtureEnvironment sets up what a window of the translator needs around it: an empty settings store in
// memory, the product record (this build's, reading the fixture folder), the settings object after its
// defaults with the user folder of the fixture, and the dictionary opening behind the settings' hook. It
// puts everything back when it goes. It needs no test framework, so the window pictures use it too.

#include "foundation/base/ask_interface.h"
#include "foundation/product/product_record.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace wf {
class MemoryRegistryStore;
class TDictionaryOpening;
} // namespace wf

namespace wf::testing {

// The lines of one direction: main dictionary, reference forms, user dictionary, and the source
// language's information (the pronunciations of English words) (each in any order).
struct FixturePairLines {
    QStringList Main;
    QStringList Reference;
    QStringList User;
    QStringList SourceInfo;
};

FixturePairLines EnglishGermanFixture();
FixturePairLines GermanEnglishFixture();

// The headwords of a direction's main dictionary in dictionary order (as the fixture files hold them).
QStringList FixtureMainHeadwords(int sourceLanguage, int targetLanguage);

// Writes both directions: main and reference files into dataFolder (named as the product record's
// test-data folder makes the dictionaries look for them), the user dictionaries into userFolder. Lines
// are sorted in the dictionary order of their language first. False when a file could not be written.
bool WriteFixtureDictionaries(const QString& dataFolder, const QString& userFolder);

class FixtureEnvironment {
public:
    // this build's record as a test build reading the fixture folder; change may alter it further
    // (pairs, features) before it is installed.
    explicit FixtureEnvironment(const std::function<void(TOBWAppConst&)>& change = {});
    ~FixtureEnvironment();
    FixtureEnvironment(const FixtureEnvironment&) = delete;
    FixtureEnvironment& operator=(const FixtureEnvironment&) = delete;

    // Reads the options as the translator does at start (listeners of the windows included).
    void LoadSettings();
    // Makes a language the interface language (English 1, German 2) and applies it to the windows.
    void SetInterfaceLanguage(int language);
    // Opens a pair's dictionaries as the windows do (no wait message: the questions are scripted).
    void OpenDictionarySet(int sourceLanguage, int targetLanguage);

    bool Valid() const { return m_valid; }
    QString DataFolder() const;
    QString UserFolder() const;

    std::shared_ptr<MemoryRegistryStore> Store;
    ScriptedAsk Ask;
    std::unique_ptr<TDictionaryOpening> Opening;

private:
    QTemporaryDir m_folder;
    TOBWAppConst m_savedRecord;
    int m_savedMode = 0;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
    bool m_valid = false;
};

} // namespace wf::testing
