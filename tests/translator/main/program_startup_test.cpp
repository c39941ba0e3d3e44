// The translator's start-up: the order of its forms, where it finds its dictionaries, and the intro
// window's picture.

#include "program-ui/intro_form.h"
#include "tests/form_parts.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Checks the translator's start-up pieces separately, with no running program. The form table is
// checked by position and then put to work, making and freeing the forms behind global pointers
// that must be null again afterwards. The data folder is looked up in a temporary tree that grows
// from case to case, and the intro window gets a picture written on the spot.
TEST(ProgramForms, FortyOneFormsInTheStartUpOrder) {
    const auto& table = ProgramFormTable();
    ASSERT_EQ(table.size(), 41u);
    EXPECT_STREQ(table[0].ClassName, "TfrmIntro");
    EXPECT_STREQ(table[3].ClassName, "TfrmAskDialog");
    EXPECT_STREQ(table[32].ClassName, "TdmTrans");
    EXPECT_STREQ(table[40].ClassName, "TdmTransDialogs");
    // Every class once.
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t k = i + 1; k < table.size(); ++k)
            EXPECT_STRNE(table[i].ClassName, table[k].ClassName);
}

TEST(ProgramForms, MadeInOrderAndFreedAgain) {
    CreateProgramForms();
    ASSERT_NE(frmIntro, nullptr);
    ASSERT_NE(frmAskDialog, nullptr);
    DestroyProgramForms();
    EXPECT_EQ(frmIntro, nullptr);
    EXPECT_EQ(frmAskDialog, nullptr);
}

class DataFolderTest : public ::testing::Test {
protected:
    // The file stays empty, so a lookup that finds it goes by its name and place alone. The folder
    // is made first because opening a file for writing does not create its parents.
    void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir root;
};

TEST_F(DataFolderTest, TheBuildFolderTheInstalledTreeOrTheProgramFolder) {
    const QString build = root.filePath(u"build/release/translator/"_s);
    touch(build + u"engdeu1.sg"_s);
    EXPECT_EQ(FindProgramDataFolder(build), build);

    // The program's own folder holds no dictionary here, so the answer is the share folder beside
    // it: from usr/bin/ to usr/share/wrenfield/.
    const QString bin = root.filePath(u"usr/bin/"_s);
    QDir().mkpath(bin);
    touch(root.filePath(u"usr/share/wrenfield/eng1.so"_s));
    EXPECT_EQ(FindProgramDataFolder(bin), root.filePath(u"usr/share/wrenfield/"_s));

    // With no dictionary in either place the given folder comes back unchanged, not an empty
    // string.
    const QString bare = root.filePath(u"opt/tools/"_s);
    QDir().mkpath(bare);
    EXPECT_EQ(FindProgramDataFolder(bare), bare);
}

TEST(IntroWindow, ItsOwnPictureOrTheSplashFile) {
    TfrmIntro intro;
    // No splash.bmp next to the test program: the picture of its own, in the designed size.
    EXPECT_EQ(testing::FormPart<QLabel>(&intro, "imgWinieta")->size(),
              QSize(TfrmIntro::PictureWidth, TfrmIntro::PictureHeight));
    EXPECT_FALSE(testing::FormPart<QLabel>(&intro, "imgWinieta")->pixmap().isNull());

    QTemporaryDir folder;
    const QString splash = folder.filePath(u"splash.bmp"_s);
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(splash, "BMP"));
    ASSERT_TRUE(intro.LoadPicture(splash));
    // The window itself takes the size of the loaded picture, here 120 by 80.
    EXPECT_EQ(intro.size(), QSize(120, 80));
    EXPECT_FALSE(intro.LoadPicture(folder.filePath(u"missing.bmp"_s)));
}

} // namespace
} // namespace wf
