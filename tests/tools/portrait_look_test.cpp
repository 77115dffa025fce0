// Faces: the shipped people each have their own, every trait word draws something of
// its own, and what the catalog leaves open still differs from name to name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "tools/content_gen/catalog.h"
#include "tools/content_gen/portrait_look.h"
#include "tools/content_gen/portrait_painter.h"

namespace content_gen {
namespace {

// Resolves faces from a motif, a seed and the traits given, and compares them in two ways. The
// first tests look at the chosen features: shipped people must differ enough from each other, and
// traits left open must follow from the name. The last test paints whole portraits and compares
// their pixels, to show that each trait word can be seen in the picture.
struct Face {
  std::string who;
  FaceLook look;
};

// Adds up four comparisons, so the result runs from 0 for nothing in common to 4 for the same face
// apart from hair and colours.
int FeaturesInCommon(const FaceLook& a, const FaceLook& b) {
  return (a.shape == b.shape) + (a.eyes == b.eyes) + (a.brows == b.brows) + (a.mouth == b.mouth);
}

// Two people need at least two of face shape, eyes, brows and mouth to differ; hair
// and colour alone are what made everyone look alike.
void ExpectDistinct(const std::vector<Face>& faces) {
  for (size_t i = 0; i < faces.size(); ++i) {
    for (size_t j = i + 1; j < faces.size(); ++j) {
      EXPECT_LE(FeaturesInCommon(faces[i].look, faces[j].look), 2) << faces[i].who << " and " << faces[j].who;
    }
  }
}

TEST(PortraitLook, EveryShippedPersonHasAFaceOfTheirOwn) {
  const auto path = std::filesystem::path(CHATGAME_SOURCE_DIR) / "assets/Resources/Art/catalog.json";
  CatalogReadResult read = ReadCatalog(path);
  // Everything below reads the catalog, so the test ends here if it could not be loaded.
  ASSERT_TRUE(read.readable);
  EXPECT_EQ(read.warnings, 0) << "a misspelt trait would silently fall back to one chosen from the name";

  std::map<std::string, FaceLook> people;  // by face seed: one person may go by two names
  std::vector<Face> cast;
  for (const PortraitEntry& p : read.catalog.portraits) {
    // Motifs that are not human have no face features to compare.
    if (!IsHumanMotif(p.motif)) continue;
    FaceLook look = ResolveFaceLook(p.motif, p.FaceSeed(), p.traits);
    // emplace keeps the look stored first. If the seed is already known, first is false and it
    // points at the earlier look, which the new one is then compared with.
    auto [it, first] = people.emplace(p.FaceSeed(), look);
    if (first) {
      // A person enters the cast once. Their second name would bring the same face again and fail
      // ExpectDistinct.
      cast.push_back({p.name, look});
      continue;
    }
    // The same person under another name: the very same face.
    EXPECT_EQ(FeaturesInCommon(it->second, look), 4) << p.name;
    EXPECT_EQ(it->second.hair, look.hair) << p.name;
    EXPECT_EQ(it->second.extras, look.extras) << p.name;
  }
  // Guards against an almost empty cast, with which the comparison below would prove little.
  EXPECT_GE(cast.size(), 10u);
  ExpectDistinct(cast);

  std::vector<Face> avatars;
  for (const AvatarEntry& a : read.catalog.avatars) {
    // Avatars are seeded by their number, so id 3 uses "avatar3". They are compared among
    // themselves and not with the cast.
    if (IsHumanMotif(a.motif)) avatars.push_back({"avatar " + std::to_string(a.id), ResolveFaceLook(a.motif, "avatar" + std::to_string(a.id), a.traits)});
  }
  ExpectDistinct(avatars);
}

TEST(PortraitLook, WhatTheCatalogLeavesOpenVariesByNameAndNamingOneTraitKeepsTheRest) {
  // A set keeps equal combinations once, so its size is the number of different faces.
  std::set<std::tuple<FaceShape, EyeStyle, BrowStyle, MouthStyle>> faces;
  for (int i = 0; i < 12; ++i) {
    FaceLook look = ResolveFaceLook("girl", "person" + std::to_string(i), {});
    faces.insert({look.shape, look.eyes, look.brows, look.mouth});
  }
  // Twelve names may give up to three repeats, as names can happen to land on the same
  // combination.
  EXPECT_GE(faces.size(), 9u) << "unnamed people of one motif mostly look alike";

  const FaceLook plain = ResolveFaceLook("man", "老王", {});
  PortraitTraits named;
  // Picks an eye style the name did not already lead to. If the plain face winks, Dot is named,
  // otherwise Wink; with the same style the override could not be noticed.
  named.eyes = plain.eyes == EyeStyle::Wink ? EyeStyle::Dot : EyeStyle::Wink;
  const FaceLook winking = ResolveFaceLook("man", "老王", named);
  EXPECT_EQ(winking.eyes, *named.eyes);
  // Naming the eyes must not shift the choices made from the name for the other features, or one
  // edit in the catalog would change the whole face.
  EXPECT_EQ(winking.shape, plain.shape);
  EXPECT_EQ(winking.mouth, plain.mouth);
  EXPECT_EQ(winking.hair, plain.hair);
  EXPECT_EQ(winking.extras, plain.extras);
  // Elders get their age cues unless the catalog says otherwise.
  EXPECT_TRUE(ResolveFaceLook("grandma", "王奶奶", {}).Has(Extra::Wrinkles));
  PortraitTraits none;
  // An empty list is not the same as no list: it says there are no extras, where an unset one
  // leaves the choice to the motif and name.
  none.extras = std::vector<Extra>{};
  EXPECT_TRUE(ResolveFaceLook("grandma", "王奶奶", none).extras.empty());
}

// Pixels of one portrait, for comparing drawings.
std::vector<uint8_t> Draw(TextPainter& text, const PortraitTraits& traits) {
  // Name, colour and motif are the same on each call, so two drawings can differ through their
  // traits alone.
  return PaintPortrait({"same", Hex(0xC3B2FF), "", "woman", traits}, text).ToRgba8();
}

TEST(PortraitLook, EveryTraitWordDrawsSomethingOfItsOwn) {
  TextPainter text;
  PortraitTraits base;
  // The traits varied below are all fixed here, so changing one leaves nothing else to be chosen
  // afresh.
  base.shape = FaceShape::Oval;
  base.eyes = EyeStyle::Dot;
  base.brows = BrowStyle::Soft;
  base.mouth = MouthStyle::Smile;
  base.skin = SkinTone::Light;
  base.hair = HairStyle::Crew;
  base.hairColor = Hex(0x5B4038);
  base.outfit = Outfit::Vee;
  base.extras = std::vector<Extra>{};
  struct Row {
    const char* trait;
    const std::vector<std::string>& words;
    // Sets one trait from the position of its word. The position is cast straight to the enum, so
    // the word list must be in the order of the enum values.
    void (*set)(PortraitTraits&, size_t);
  };
  const Row rows[] = {
      {"face", FaceShapeNames(), [](PortraitTraits& t, size_t i) { t.shape = static_cast<FaceShape>(i); }},
      {"eyes", EyeStyleNames(), [](PortraitTraits& t, size_t i) { t.eyes = static_cast<EyeStyle>(i); }},
      {"brows", BrowStyleNames(), [](PortraitTraits& t, size_t i) { t.brows = static_cast<BrowStyle>(i); }},
      {"mouth", MouthStyleNames(), [](PortraitTraits& t, size_t i) { t.mouth = static_cast<MouthStyle>(i); }},
      {"skin", SkinToneNames(), [](PortraitTraits& t, size_t i) { t.skin = static_cast<SkinTone>(i); }},
      {"hair", HairStyleNames(), [](PortraitTraits& t, size_t i) { t.hair = static_cast<HairStyle>(i); }},
      {"outfit", OutfitNames(), [](PortraitTraits& t, size_t i) { t.outfit = static_cast<Outfit>(i); }},
  };
  for (const Row& row : rows) {
    // Keyed by the pixels: a second word with the same drawing is not inserted, and the entry
    // found names the word that drew it first.
    std::map<std::vector<uint8_t>, std::string> seen;
    for (size_t i = 0; i < row.words.size(); ++i) {
      // Starts from the base again, so words tried earlier leave no trace.
      PortraitTraits t = base;
      row.set(t, i);
      auto [it, fresh] = seen.emplace(Draw(text, t), row.words[i]);
      EXPECT_TRUE(fresh) << row.trait << " \"" << row.words[i] << "\" looks exactly like \"" << it->second << "\"";
    }
  }
  // The extras are compared with the portrait that has none, and not with each other, so this
  // shows just that each of them draws something.
  const std::vector<uint8_t> bare = Draw(text, base);
  for (size_t i = 0; i < ExtraNames().size(); ++i) {
    PortraitTraits t = base;
    t.extras = std::vector<Extra>{static_cast<Extra>(i)};
    EXPECT_NE(Draw(text, t), bare) << "extra \"" << ExtraNames()[i] << "\" draws nothing";
  }
}

}  // namespace
}  // namespace content_gen
