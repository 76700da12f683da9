// Links in the places of the player's files, made with the POSIX calls: a link is the player's,
// never replaced by a shipped file, and a slot behind one that leads nowhere is damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

class SlotLinksTest : public PersistTest {
 protected:
  std::string slotPath(int slot) const { return userSaveDir() + slotFileName(slot); }
};

// Issue 35, fault 9: a link in a slot's place, even one that leads nowhere or round in a circle,
// is the player's and is never replaced by a shipped file.
TEST_F(SlotLinksTest, SeedingLeavesLinksInTheSlotsPlaces) {
  shipSaveFiles();
  std::filesystem::create_directories(userSaveDir());
  std::filesystem::create_symlink("nowhere.z", userSaveDir() + "sv2.z");
  std::filesystem::create_symlink("sv3.z", userSaveDir() + "sv3.z");
  ASSERT_EQ(saveDirectory(), userSaveDir());
  for (const char* slot : {"sv2.z", "sv3.z"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(userSaveDir() + slot)) << slot << " was replaced";
  }
  EXPECT_EQ(readFile(userSaveDir() + "sv1.z"), "NONE\n");
}

// Issue 35, fault 9: something in a slot's place that is no file to read (a link that leads
// nowhere or round in a circle, a folder) is treated as an unreadable slot: listed as damaged,
// never empty, not loaded, and left as it is when a save into it cannot first keep a copy.
TEST_F(SlotLinksTest, ASlotThatCannotBeReadIsDamagedAndLeftAlone) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    void (*make)(const std::string& path);
  } kinds[] = {
      {"a link that leads nowhere", [](const std::string& path) { fs::create_symlink("gone.z", path); }},
      {"a link to itself", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    for (int slot = 0; slot < kSaveSlots; ++slot) writeFile(slotPath(slot), formatSaveSlot(sampleGame()));
    fs::remove(slotPath(2));
    kind.make(slotPath(2));
    const fs::file_type type = fs::symlink_status(slotPath(2)).type();

    SlotSummary summary;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(checkSaveSlots(summary));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(slotPath(2)), std::string::npos);
    EXPECT_TRUE(summary[2].damaged);
    EXPECT_FALSE(summary[2].used);
    EXPECT_TRUE(summary[1].used && summary[3].used);
    EXPECT_FALSE(loadGame(2));
    std::string why;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveGame(2, &why));
    testing::internal::GetCapturedStderr();
    EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
    EXPECT_EQ(fs::symlink_status(slotPath(2)).type(), type);
    fs::remove(slotPath(2));
  }
}

}  // namespace
}  // namespace persisttest
