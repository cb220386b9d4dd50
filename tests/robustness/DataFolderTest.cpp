#include "engine/core/Files.h"
#include "tests/support/ScenarioTest.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;
using engine::Value;
using testing::Contains;
using testing::HasSubstr;

bool WriteWhole(const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text);
}

/// Gives this process mounts of its own: as root, or as the root of a user namespace where the system allows one.
bool EnterMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(getuid());
        const std::string gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteWhole("/proc/self/setgroups", "deny") ||
            !WriteWhole("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteWhole("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// A small file system of this process's own over a folder, which can be filled or made read-only.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : m_folder(std::move(folder)) {
        constexpr auto kSize = "size=512k";
        fs::create_directories(m_folder);
        if (mount("tmpfs", m_folder.c_str(), "tmpfs", 0, kSize) != 0) throw std::runtime_error("cannot mount a tmpfs");
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() { umount2(m_folder.c_str(), MNT_DETACH); }

    void MakeReadOnly() const {
        if (mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error("cannot make the tmpfs read-only");
    }

    /// Writes a filler until there is no room left.
    void Fill() const {
        const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }

    void MakeRoom() const { fs::remove(Filler()); }

private:
    fs::path Filler() const { return m_folder / "filler"; }

    fs::path m_folder;
};

/// The data folder on a disk that fills up or turns read-only under the game: it logs so, and play goes on.
class DataFolderTest : public ScenarioTest {
protected:
    void SetUp() override {
        if (!EnterMountNamespace()) GTEST_SKIP() << "this system allows this process no mounts of its own";
        m_disk.emplace(m_options.dataFolder);
        m_options.preferences.Set("LastPlayedLevel", 3);
        m_options.preferences.Set("DidArcherTutorial", 1);
    }

    void TearDown() override {
        ScenarioTest::TearDown();
        m_disk.reset();
    }

    /// Wins the level at hand and comes into cover in the next.
    void WinALevel() {
        const int level = State("level").AsInt();
        Do("advance");
        ASSERT_EQ(Do("autoplay")["result"], Value("won"));
        Do("advance");
        EXPECT_EQ(State("level"), Value(level + 1));
        EXPECT_EQ(State("errors"), Value(0));
    }

    Value Saved(const std::string& key) const {
        const std::string text = engine::ReadFile(m_options.dataFolder / "preferences.json").value_or("");
        return engine::TryParseJson(text).value_or(Value())[key];
    }

    std::optional<SmallDisk> m_disk;
};

TEST_F(DataFolderTest, AFullDiskIsLoggedAndTheSavesGoOnceThereIsRoom) {
    Launch();
    WinALevel();
    m_disk->Fill();
    WinALevel();
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr("No space left on device")));
    EXPECT_EQ(Saved("LastPlayedLevel"), Value(4)) << "the last save that had room";

    m_disk->MakeRoom();
    Do("wait 11");
    EXPECT_EQ(Saved("LastPlayedLevel"), Value(5)) << "the save is tried again";
    Launch();
    EXPECT_EQ(State("level"), Value(6));
}

TEST_F(DataFolderTest, AReadOnlyFolderKeepsWhatItHoldsAndPlayGoesOn) {
    Launch();
    WinALevel();
    Quit();
    m_disk->MakeReadOnly();
    Launch();
    EXPECT_EQ(State("level"), Value(5)) << "the saves still load";
    WinALevel();
    WinALevel();
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr("Read-only file system")));
}

TEST_F(DataFolderTest, AFirstLaunchOnAReadOnlyFolderPlays) {
    m_disk->MakeReadOnly();
    Launch();
    WinALevel();
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr("Read-only file system")));
}

}  // namespace
}  // namespace tests
