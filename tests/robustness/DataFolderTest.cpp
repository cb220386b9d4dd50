#include "engine/core/Files.h"
#include "tests/support/ScenarioTest.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <memory>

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

/// A data folder that can be filled or made read-only under the game, and the errors that the game then meets.
class Disk {
public:
    virtual ~Disk() = default;
    virtual void Fill() = 0;
    virtual void MakeRoom() = 0;
    virtual void MakeReadOnly() = 0;
    virtual std::string FullError() const = 0;
    virtual std::string ReadOnlyError() const = 0;
};

/// A small file system of this process's own over the folder: the disk as a phone's would fill or fail.
class SmallDisk final : public Disk {
public:
    explicit SmallDisk(fs::path folder) : m_folder(std::move(folder)) {
        constexpr auto kSize = "size=512k";
        fs::create_directories(m_folder);
        if (mount("tmpfs", m_folder.c_str(), "tmpfs", 0, kSize) != 0) throw std::runtime_error("cannot mount a tmpfs");
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() override { umount2(m_folder.c_str(), MNT_DETACH); }

    void MakeReadOnly() override {
        if (mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error("cannot make the tmpfs read-only");
    }

    /// Writes a filler until there is no room left.
    void Fill() override {
        const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }

    void MakeRoom() override { fs::remove(Filler()); }
    std::string FullError() const override { return "No space left on device"; }
    std::string ReadOnlyError() const override { return "Read-only file system"; }

private:
    fs::path Filler() const { return m_folder / "filler"; }

    fs::path m_folder;
};

/// Where this process may have no mounts, the same folder held by what any process may do to itself: a file size
/// limit of nought stands for a full disk, and taking away write permission, and root's right to pass over it, for a
/// read-only one.
class LimitedFolder final : public Disk {
public:
    explicit LimitedFolder(fs::path folder) : m_folder(std::move(folder)) {
        fs::create_directories(m_folder);
        getrlimit(RLIMIT_FSIZE, &m_sizeLimit);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of ending the process
    }
    LimitedFolder(const LimitedFolder&) = delete;
    LimitedFolder& operator=(const LimitedFolder&) = delete;
    ~LimitedFolder() override {
        MakeRoom();
        SetOverridingPermissions(true);
        for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        }
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
        std::signal(SIGXFSZ, SIG_DFL);
    }

    void Fill() override {
        rlimit none = m_sizeLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }

    void MakeRoom() override { setrlimit(RLIMIT_FSIZE, &m_sizeLimit); }

    void MakeReadOnly() override {
        const auto readOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
            fs::permissions(entry.path(), readOnly, fs::perm_options::remove);
        }
        fs::permissions(m_folder, readOnly, fs::perm_options::remove);
        SetOverridingPermissions(false);
    }

    std::string FullError() const override { return "File too large"; }
    std::string ReadOnlyError() const override { return "Permission denied"; }

private:
    /// Root passes over file permissions by these capabilities; dropped from the effective set, they can come back.
    static void SetOverridingPermissions(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        if (syscall(SYS_capget, &header, data.data()) != 0) return;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            const auto bit = 1U << (capability % 32);
            auto& word = data[capability / 32];
            if (!on) word.effective &= ~bit;
            if (on && (word.permitted & bit)) word.effective |= bit;
        }
        syscall(SYS_capset, &header, data.data());
    }

    fs::path m_folder;
    rlimit m_sizeLimit{};
};

std::unique_ptr<Disk> DiskOver(const fs::path& folder) {
    if (EnterMountNamespace()) return std::make_unique<SmallDisk>(folder);
    return std::make_unique<LimitedFolder>(folder);
}

/// The data folder on a disk that fills up or turns read-only under the game: it logs so, and play goes on.
class DataFolderTest : public ScenarioTest {
protected:
    void SetUp() override {
        m_disk = DiskOver(m_options.dataFolder);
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

    std::unique_ptr<Disk> m_disk;
};

TEST_F(DataFolderTest, AFullDiskIsLoggedAndTheSavesGoOnceThereIsRoom) {
    Launch();
    WinALevel();
    m_disk->Fill();
    WinALevel();
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr(m_disk->FullError())));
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
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr(m_disk->ReadOnlyError())));
}

TEST_F(DataFolderTest, AFirstLaunchOnAReadOnlyFolderPlays) {
    m_disk->MakeReadOnly();
    Launch();
    WinALevel();
    EXPECT_THAT(m_loggedErrors, Contains(HasSubstr(m_disk->ReadOnlyError())));
}

}  // namespace
}  // namespace tests
