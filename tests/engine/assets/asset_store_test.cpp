/*
 * Writes a temporary folder of small atlases that share one PNG page, then builds an AssetStore
 * over it and checks lookup, release and errors. The atlas files must be written before the store
 * is built, and the free FindSprite calls are answered by that store.
 */
#include "engine/assets/asset_store.h"

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "support/log_capture.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

constexpr Rgba8 kRed{255, 0, 0, 255};

class AssetStoreTest : public testing::Test {
 protected:
  AssetStoreTest() {
    std::filesystem::create_directory(atlases);
    Bitmap page(8, 8);
    page.Fill({4, 2, 4, 2}, kRed);
    page.SavePng(atlases / "page.png");
    WriteAtlas("Atlas_Item", "coin");
    WriteAtlas("Atlas_Object_Kitchen", "toaster");
  }

  void WriteAtlas(std::string name, std::string sprite, std::string rect = "4,2,4,2", std::string page = "page.png") {
    WriteFileAtomically(atlases / (name + ".json"),
                        fmt::format(R"({{"name":"{}","pages":["{}"],"sprites":{{"{}":{{"page":0,"rect":[{}],
                          "size":[128,64],"ppu":32,"pivot":[0.5,0],"border":[0,0,0,0]}}}}}})",
                                    name, page, sprite, rect));
  }

  LogCapture log;
  TemporaryFolder folder;
  // Initialised from folder, so it must stay declared after it.
  std::filesystem::path atlases = folder.Path() / "atlases";
};

TEST_F(AssetStoreTest, FindsSpritesByNameAndAtlasesByLabel) {
  AssetStore store(folder.Path());
  EXPECT_THAT(store.AtlasesLabelled(kEssentialAtlasLabel), ElementsAre("Atlas_Item"));
  const SpriteRef toaster = FindSprite("toaster");
  EXPECT_EQ(toaster, FindSprite("Atlas_Object_Kitchen", "toaster"));
  // At 32 pixels per unit, 128 by 64 is 4 by 2 units; the pivot at the middle of the bottom edge
  // puts x from -2 to 2 and y from 0 to 2.
  EXPECT_EQ(toaster->LocalBounds(), (Rect{{-2, 0}, {2, 2}}));

  store.ReleaseAtlas("Atlas_Object_Kitchen");
  // After the release the sprite is the texture's sole owner, so its pixels can still be read.
  EXPECT_EQ(toaster->texture.use_count(), 1);
  EXPECT_EQ(toaster->Pixels().At(0, 0), kRed);
  // Pure red weighs 0.299 in the grey value, and 0.299 * 255 is about 76.
  EXPECT_EQ(toaster->Greyscale()->Pixels().At(3, 1), (Rgba8{76, 76, 76, 255}));
}

TEST_F(AssetStoreTest, AMissingSpriteIsReportedOnce) {
  AssetStore store(folder.Path());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(FindSprite("kettle"));
    EXPECT_FALSE(FindSprite("Atlas_Item", "toaster"));
  }
  // The toaster exists in the kitchen atlas, but a lookup that names an atlas does not search the
  // others.
  EXPECT_THAT(log.errors, ElementsAre("Missing sprite: kettle", "Missing sprite: Atlas_Item/toaster"));
}

TEST_F(AssetStoreTest, MissingOrDamagedFilesThrow) {
  // The rectangle starts at x 6 and is 4 wide, so it ends at 10 on a page 8 pixels wide.
  WriteAtlas("OffThePage", "coin", "6,2,4,2");
  WriteAtlas("NoPage", "coin", "4,2,4,2", "gone.png");
  WriteFileAtomically(atlases / "CutShort.json", R"({"name":)");
  // Building the store over damaged files must not throw; the error belongs to the load of each
  // atlas.
  AssetStore store(folder.Path());
  for (const char* name : {"OffThePage", "NoPage", "CutShort", "Absent"}) {
    EXPECT_THAT([&] { store.LoadAtlas(name); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
  }
  EXPECT_ANY_THROW(store.ReadData("Absent"));
}

}  // namespace
}  // namespace scrapline
