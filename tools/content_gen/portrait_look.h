// What a portrait shows of a person: face shape, eyes, brows, mouth, skin, hair,
// outfit and extras such as glasses, freckles or wrinkles. The catalog may name any of
// them; the rest are chosen from the name within what suits the motif's age, so two
// people drawn from the same motif still look like two people.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/content_gen/color.h"

namespace content_gen {

enum class FaceShape { Round, Oval, Long, Heart, Square, Chubby };
enum class EyeStyle { Dot, Round, Sparkle, Smiling, Almond, Sleepy, Wink };
enum class BrowStyle { None, Soft, Straight, Raised, Arched, Thick };
enum class MouthStyle { Smile, Grin, Laugh, Flat, Smirk, Small, Cat };
enum class SkinTone { Light, Warm, Tan };
enum class HairStyle { Long, Buns, Bob, Ponytail, Wavy, Shoulder, Bun, Perm, Tuft, Sweep, Spiky, Short, Crew, Balding };
enum class Outfit { Vee, Tee, Collar, Hoodie, Blazer, Cardigan };
enum class Extra {
  Lashes, Freckles, Wrinkles, Dimples, Mole, Glasses, SquareGlasses, Earrings, Stubble, Moustache, Plaster,
  Headphones, Beret, Bow, Clip, Headband
};

// As authored in the catalog: anything left empty is chosen from the name.
struct PortraitTraits {
  std::optional<FaceShape> shape;
  std::optional<EyeStyle> eyes;
  std::optional<BrowStyle> brows;
  std::optional<MouthStyle> mouth;
  std::optional<SkinTone> skin;
  std::optional<HairStyle> hair;
  std::optional<Rgba> hairColor;
  std::optional<Outfit> outfit;
  std::optional<std::vector<Extra>> extras;  // present (even empty): exactly these
};

// Everything decided: what the painters draw.
struct FaceLook {
  FaceShape shape = FaceShape::Round;
  EyeStyle eyes = EyeStyle::Dot;
  BrowStyle brows = BrowStyle::Soft;
  MouthStyle mouth = MouthStyle::Smile;
  SkinTone skin = SkinTone::Light;
  HairStyle hair = HairStyle::Short;
  Rgba hairColor;
  Outfit outfit = Outfit::Vee;
  std::vector<Extra> extras;
  Rgba accent;  // bows, clips, berets, headphones
  bool elder = false;

  bool Has(Extra e) const;
};

// The human motifs (girl, boy, woman, man, grandma, grandpa).
bool IsHumanMotif(const std::string& motif);
FaceLook ResolveFaceLook(const std::string& motif, const std::string& seedName, const PortraitTraits& traits);

// Catalog words, in declaration order of each enum.
const std::vector<std::string>& FaceShapeNames();
const std::vector<std::string>& EyeStyleNames();
const std::vector<std::string>& BrowStyleNames();
const std::vector<std::string>& MouthStyleNames();
const std::vector<std::string>& SkinToneNames();
const std::vector<std::string>& HairStyleNames();
const std::vector<std::string>& OutfitNames();
const std::vector<std::string>& ExtraNames();

// The authored traits as one line (recipes notice a changed trait).
std::string TraitsRecipe(const PortraitTraits& traits);

}  // namespace content_gen
