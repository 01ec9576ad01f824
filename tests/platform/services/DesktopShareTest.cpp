/*
 * Checks that DesktopShare turns a base64 PNG into a file in the user's pictures folder and puts
 * the message and the file's path on the clipboard. The fixture gives it a temporary home, an
 * offscreen backend and a fixed clock, so folder, file name and clipboard text can be predicted
 * exactly. The tests then vary what lies in that home: a user-dirs file, a plain file in the
 * folder's place, or a folder without write permission. The failing cases compare the complete
 * error text.
 */
#include "platform/services/DesktopShare.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LocalTime.h"
#include "platform/TempDir.h"
#include "platform/data/Base64.h"
#include "platform/render/PngCodec.h"
#include "platform/system/Backend.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which then fails the comparison with png.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopShareTest : public ::testing::Test {
protected:
    DesktopShareTest() {
        // A local that hides the member of the same name, so the fixture's error is still empty
        // when a test begins.
        std::string error;
        // One row of two pixels at three bytes each: red, then blue.
        EXPECT_TRUE(platform::EncodePng({2, 1}, {255, 0, 0, 0, 0, 255}, png, error)) << error;
        base64 = platform::Base64Encode(png);
    }

    // The clock always gives 2025-03-04 05:06:07, which becomes 20250304-050607 in the file names.
    // Shares made within one test have the same backend and so the same clipboard.
    platform::DesktopShare Make() {
        return platform::DesktopShare(backend, {"Story Frames", "Kestrova", "StoryFrames", ""},
                                      {home.Str(), [] { return testsupport::LocalMoment(2025, 3, 4, 5, 6, 7); }});
    }
    void WriteUserDirs(const std::string& text) {
        fs::create_directories(home.Path() / ".config");
        std::ofstream(home.Path() / ".config/user-dirs.dirs") << text;
    }

    testsupport::TempDir home{"share-home"};
    std::shared_ptr<platform::Backend> backend = platform::OffscreenBackend();
    std::vector<uint8_t> png;
    std::string base64;
    std::string shown, error;
};

TEST_F(DesktopShareTest, SavesThePictureInANewPicturesFolderAndPutsMessageAndPathOnTheClipboard) {
    platform::DesktopShare share = Make();
    EXPECT_TRUE(share.HasStoragePermission());
    int answers = 0;
    share.RequestStoragePermission([&](platform::NativeShare::Permission p) {
        ++answers;
        EXPECT_EQ(p, platform::NativeShare::Permission::Granted);
    });
    // The permission callback has already run when the request returns; it is not put off to a
    // later frame.
    EXPECT_EQ(answers, 1);

    ASSERT_TRUE(share.ShareImage("#Title", "Play this!", base64, shown, error)) << error;
    const fs::path expected = home.Path() / "Pictures/StoryFrames-20250304-050607.png";
    EXPECT_EQ(share.LastFile(), expected.string());
    EXPECT_EQ(shown, "Saved to " + expected.string());
    // The file holds the very bytes that were encoded, so the picture is not compressed anew on
    // the way.
    EXPECT_EQ(ReadAll(expected), png);
    // The title is not part of the clipboard text.
    EXPECT_EQ(backend->GetDesktop().ClipboardText(), "Play this!\n" + expected.string());
}

TEST_F(DesktopShareTest, SharesInTheSameSecondGetNamesOfTheirOwn) {
    platform::DesktopShare share = Make();
    std::vector<std::string> files;
    // The clock stands still, so all three shares want the same name. The first gets it plain and
    // the next ones get -2 and -3.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(share.ShareImage("t", "m", base64, shown, error)) << error;
        files.push_back(share.LastFile());
    }
    const fs::path folder = home.Path() / "Pictures";
    EXPECT_EQ(files, (std::vector<std::string>{(folder / "StoryFrames-20250304-050607.png").string(),
                                               (folder / "StoryFrames-20250304-050607-2.png").string(),
                                               (folder / "StoryFrames-20250304-050607-3.png").string()}));
    for (const std::string& f : files) EXPECT_EQ(ReadAll(f), png) << f;
}

TEST_F(DesktopShareTest, FindsThePicturesFolderInTheUserDirsFile) {
    const std::string h = home.Str();
    struct Case {
        const char* file;  // nullptr: no user-dirs file
        std::string folder;
    };
    // $HOME and ${HOME} at the start of a quoted value stand for the home folder, and an absolute
    // path is taken as it is. Blanks before the key are accepted, but the key must match in full.
    // The other rows fall back to Pictures in the home folder.
    const Case cases[] = {
        {nullptr, h + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Bilder"},
        {"# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"${HOME}/Fotos\"\n", h + "/Fotos"},
        {"XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", h + "/Pictures"},        // "$HOME/" switches the folder off
        {"XDG_PICTURES_DIR=\"relative/dir\"\n", h + "/Pictures"},  // not a path the format allows
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", h + "/Pictures"},
        {"#XDG_PICTURES_DIR=\"$HOME/Old\"\n", h + "/Pictures"},
        {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", h + "/Pictures"},
    };
    for (const Case& c : cases) {
        // Clears the previous row's file, which the row without a file depends on.
        fs::remove_all(home.Path() / ".config");
        if (c.file != nullptr) WriteUserDirs(c.file);
        EXPECT_EQ(Make().PicturesFolder(), c.folder) << (c.file ? c.file : "no file");
    }

    // Bilder does not exist yet, so this also shows that sharing creates the configured folder and
    // does not merely report its name.
    WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    platform::DesktopShare share = Make();
    ASSERT_TRUE(share.ShareImage("t", "m", base64, shown, error)) << error;
    EXPECT_EQ(fs::path(share.LastFile()).parent_path(), home.Path() / "Bilder");
}

TEST_F(DesktopShareTest, AFileWhereThePicturesFolderShouldBeGivesAClearError) {
    const fs::path file = home.Path() / "Pictures";
    std::ofstream(file) << "not a folder";
    struct Case {
        const char* userDirs;  // nullptr: ~/Pictures
        std::string error;
    };
    // In the first row the folder's own path is a plain file. In the second that file is the
    // parent, so creating Shots below it fails in the system call, whose message ends the error.
    const Case cases[] = {
        {nullptr, "Could not save the picture: " + file.string() + " is not a folder"},
        {"XDG_PICTURES_DIR=\"$HOME/Pictures/Shots\"\n",
         "Could not make the folder " + (file / "Shots").string() + " for the picture: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Nothing removes the user-dirs file between rows, so the row without one has to come
        // first.
        if (c.userDirs != nullptr) WriteUserDirs(c.userDirs);
        platform::DesktopShare share = Make();
        error.clear();
        EXPECT_FALSE(share.ShareImage("t", "m", base64, shown, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(share.LastFile(), "");
        // A failed share leaves the clipboard as it was, here still empty.
        EXPECT_EQ(backend->GetDesktop().ClipboardText(), "");
    }
}

TEST_F(DesktopShareTest, AReadOnlyPicturesFolderGivesAClearErrorAndLeavesNoFile) {
    const fs::path folder = home.Path() / "Pictures";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Root passes this check whatever the mode bits say, and the save would then succeed. The
    // permissions are put back before the skip.
    if (::access(folder.c_str(), W_OK) == 0) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders (root)";
    }
    platform::DesktopShare share = Make();
    EXPECT_FALSE(share.ShareImage("t", "m", base64, shown, error));
    // Write permission returns before the checks, so it is restored even when one of them fails.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(error, "Could not save the picture in " + folder.string() + ": Permission denied");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DesktopShareTest, TextThatIsNoBase64PngSavesNothing) {
    platform::DesktopShare share = Make();
    // The second text is valid base64 but decodes to the start of a GIF, so decoding alone is not
    // enough to be accepted.
    for (const std::string& bad : {std::string("not base64!"), platform::Base64Encode({'G', 'I', 'F', '8', '9', 'a', 0, 0}),
                                   std::string()}) {
        error.clear();
        EXPECT_FALSE(share.ShareImage("t", "m", bad, shown, error)) << bad;
        EXPECT_EQ(error, "Could not save the picture: it is not a PNG image");
    }
    // The picture is checked before the folder is made, so a rejected text leaves no empty folder
    // behind.
    EXPECT_FALSE(fs::exists(home.Path() / "Pictures"));
}

}  // namespace
