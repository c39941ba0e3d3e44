// Reading aloud in the dictionary window: the headword on F6, every headword shown while "read current
// word" is checked, English sources only, and only in products with speech.

#include "dictionary_window_fixture.h"

#include "platform/speech_engine.h"
#include "program-ui/text_to_speech.h"

#include <QAction>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// Checks when the dictionary window speaks a headword and when it stays silent. The fixture puts a
// fake engine behind the speech component, so a test shows words through the window, triggers the
// reading commands and compares the words the engine recorded. Silence is checked the same way, by
// a list that is empty or has not grown. The factory must be installed before the component is
// made, and the component is then published through a global pointer.
class DictionarySpeechTest : public DictionaryWindowTest {
protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        // Ownership leaves with the returned pointer, and the test keeps a raw one to read the
        // recorded words. It stays null until the factory has run, which spoken() answers with an
        // empty list.
        InstallSpeechEngineFactory([this]() -> std::unique_ptr<SpeechEngine> {
            auto made = std::make_unique<FakeSpeechEngine>();
            engine = made.get();
            return made;
        });
        speech = std::make_unique<TGadanie>();
        Gadanie = speech.get();
    }
    void TearDown() override {
        // The global is cleared before its object dies, and the factory is removed because its
        // lambda captures this fixture.
        Gadanie = nullptr;
        speech.reset();
        InstallSpeechEngineFactory(nullptr);
        DictionaryWindowTest::TearDown();
    }
    QStringList spoken() const { return engine ? engine->Spoken : QStringList(); }

    std::unique_ptr<TGadanie> speech;
    FakeSpeechEngine* engine = nullptr;
};

TEST_F(DictionarySpeechTest, F6ReadsTheEnglishHeadwordShown) {
    show();
    EXPECT_TRUE(actGadaj()->isVisible());
    QTest::keyClick(edtSzukajZew(), Qt::Key_F6); // nothing shown yet
    EXPECT_TRUE(spoken().isEmpty());
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    QTest::keyClick(edtSzukajZew(), Qt::Key_F6);
    EXPECT_EQ(spoken(), QStringList{u"tree"_s});
    // German headwords are not read, and the commands are gone.
    ASSERT_TRUE(window->ShowWord(u"Wasser"_s, GermanEnglish));
    EXPECT_FALSE(actGadaj()->isVisible());
    EXPECT_FALSE(actGadajSlowo()->isEnabled());
    actGadaj()->trigger();
    EXPECT_EQ(spoken(), QStringList{u"tree"_s});
}

TEST_F(DictionarySpeechTest, ReadCurrentWordReadsEveryHeadwordAsItIsShown) {
    show();
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    EXPECT_TRUE(spoken().isEmpty()) << "unchecked, nothing is read";
    actGadajSlowo()->trigger();
    EXPECT_TRUE(actGadajSlowo()->isChecked());
    ASSERT_TRUE(window->ShowWord(u"house"_s, EnglishGerman));
    ASSERT_TRUE(window->ShowWord(u"went"_s, EnglishGerman)); // a word form is read as typed
    EXPECT_EQ(spoken(), (QStringList{u"house"_s, u"went"_s}));
    ASSERT_TRUE(window->ShowWord(u"Wasser"_s, GermanEnglish));
    // Still the two English words: showing the German one with reading checked added nothing.
    EXPECT_EQ(spoken().size(), 2);
}

TEST_F(DictionarySpeechTest, AHookTakesPrecedenceOverTheComponent) {
    QStringList heard;
    QObject::connect(window.get(), &TfrmExtDict::speakRequested,
                     [&](const QString& word) { heard.append(word); });
    show();
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    actGadaj()->trigger();
    EXPECT_EQ(heard, QStringList{u"tree"_s});
    EXPECT_TRUE(spoken().isEmpty());
}

class DictionaryWithoutSpeechTest : public DictionaryWindowTest {
protected:
    // Clears one feature bit and leaves the rest of the record alone, so hidden commands can be
    // put down to speech.
    void changeRecord(TOBWAppConst& record) override { record.Features.reset(FeatureSpeechOutput); }
};

TEST_F(DictionaryWithoutSpeechTest, TheCommandsAreHidden) {
    show();
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    EXPECT_FALSE(actGadaj()->isVisible());
    EXPECT_FALSE(actGadajSlowo()->isVisible());
}

} // namespace
} // namespace wf::testing
