// Choosing the traits nobody named: each one drawn from the name's seed out of the
// choices that suit the motif, always in the same order, so naming one trait in the
// catalog never changes the others.
#include "tools/content_gen/portrait_look.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/content_gen/rng.h"

namespace content_gen {
namespace {

// Turns a motif, a name and the optional catalog traits into a complete face. The name seeds one
// generator that the draw helpers share, so the order of their calls is part of the result:
// adding, removing or moving one changes the faces that existing names give. An authored trait
// then replaces the drawn value. The rest lists the trait names and writes the traits as text,
// using enum values as indexes into those lists.
enum class Age { Young, Adult, Elder };

// Position in the list decides the result, so reordering or extending a list changes existing
// faces. The list must not be empty.
template <typename T>
T Pick(Rng& rng, std::initializer_list<T> choices) {
  return *(choices.begin() + rng.Below(static_cast<int>(choices.size())));
}

// drawn is an ordinary argument, so its draw has already happened when authored is checked; that
// keeps the random sequence in step.
template <typename T>
T Chosen(const std::optional<T>& authored, T drawn) {
  return authored ? *authored : drawn;
}

// Motifs not listed, girl and boy among them, count as young.
Age AgeOf(const std::string& motif) {
  if (motif == "grandma" || motif == "grandpa") return Age::Elder;
  if (motif == "woman" || motif == "man") return Age::Adult;
  return Age::Young;
}

bool Feminine(const std::string& motif) { return motif == "girl" || motif == "woman" || motif == "grandma"; }

FaceShape DrawShape(Rng& rng, Age age) {
  using F = FaceShape;
  if (age == Age::Young) return Pick(rng, {F::Round, F::Oval, F::Heart, F::Chubby});
  if (age == Age::Adult) return Pick(rng, {F::Oval, F::Round, F::Long, F::Heart, F::Square});
  return Pick(rng, {F::Round, F::Square, F::Oval});
}

EyeStyle DrawEyes(Rng& rng, Age age) {
  using E = EyeStyle;
  if (age == Age::Young) return Pick(rng, {E::Dot, E::Round, E::Sparkle, E::Smiling, E::Almond});
  if (age == Age::Adult) return Pick(rng, {E::Dot, E::Sparkle, E::Almond, E::Smiling, E::Sleepy});
  return Pick(rng, {E::Smiling, E::Dot, E::Sleepy});
}

BrowStyle DrawBrows(Rng& rng, bool feminine) {
  using B = BrowStyle;
  if (feminine) return Pick(rng, {B::Soft, B::Raised, B::Arched, B::None});
  return Pick(rng, {B::Straight, B::Thick, B::Raised, B::Soft});
}

MouthStyle DrawMouth(Rng& rng) {
  using M = MouthStyle;
  return Pick(rng, {M::Smile, M::Grin, M::Laugh, M::Flat, M::Smirk, M::Small});
}

HairStyle DrawHair(Rng& rng, const std::string& motif) {
  using H = HairStyle;
  if (motif == "girl") return Pick(rng, {H::Long, H::Buns, H::Bob, H::Ponytail, H::Wavy});
  if (motif == "boy") return Pick(rng, {H::Tuft, H::Sweep, H::Spiky, H::Crew});
  if (motif == "woman") return Pick(rng, {H::Shoulder, H::Long, H::Bun, H::Perm, H::Bob});
  if (motif == "man") return Pick(rng, {H::Short, H::Sweep, H::Crew});
  if (motif == "grandma") return Pick(rng, {H::Bun, H::Perm});
  return Pick(rng, {H::Balding, H::Crew});
}

Outfit DrawOutfit(Rng& rng, Age age) {
  using O = Outfit;
  if (age == Age::Young) return Pick(rng, {O::Vee, O::Tee, O::Hoodie, O::Collar});
  if (age == Age::Adult) return Pick(rng, {O::Vee, O::Collar, O::Blazer, O::Cardigan, O::Tee});
  return Pick(rng, {O::Cardigan, O::Collar, O::Vee});
}

Rgba DrawHairColour(Rng& rng, Age age) {
  if (age == Age::Elder) return Hex(Pick(rng, {0xDCD7E6u, 0xCFCAD8u, 0xE6E2EDu}));
  return Hex(Pick(rng, {0x5B4038u, 0x8A5A44u, 0x4A3B5Cu, 0xB77B4Fu, 0x3A3032u, 0x6B4A3Au}));
}

std::vector<Extra> DrawExtras(Rng& rng, const std::string& motif, HairStyle hair) {
  std::vector<Extra> extras;
  auto maybe = [&](Extra e, int oneIn) {
    // The draw is made whether or not the extra is added; oneIn = 4 gives about one face in four.
    if (rng.Below(oneIn) == 0) extras.push_back(e);
  };
  if (motif == "girl") {
    maybe(Extra::Lashes, 2);
    maybe(Extra::Freckles, 4);
    // Only these three styles get a hair ornament, and then exactly one.
    if (hair == HairStyle::Long || hair == HairStyle::Bob || hair == HairStyle::Wavy) {
      extras.push_back(Pick(rng, {Extra::Bow, Extra::Clip, Extra::Headband}));
    }
  } else if (motif == "boy") {
    maybe(Extra::Glasses, 4);
    maybe(Extra::Plaster, 5);
  } else if (motif == "woman") {
    extras.push_back(Extra::Earrings);
    maybe(Extra::Lashes, 2);
    maybe(Extra::Mole, 5);
  } else if (motif == "man") {
    maybe(Extra::SquareGlasses, 3);
    maybe(Extra::Stubble, 4);
  } else if (motif == "grandma") {
    extras = {Extra::Wrinkles, Extra::Glasses, Extra::Earrings};
  } else {
    extras = {Extra::Wrinkles, Extra::Glasses, Extra::Moustache};
  }
  return extras;
}

std::string HexText(const Rgba& c) {
  // Room for the hash sign, six digits and the terminating zero.
  char text[8];
  // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounded to 128, or 80 in hex.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// T is not used in the body, but it gives each enum its own instantiation and so its own static
// list. Without it, all the calls would share the list built first.
template <typename T>
const std::vector<std::string>& Names(std::initializer_list<const char*> words) {
  static const std::vector<std::string> names(words.begin(), words.end());
  return names;
}

}  // namespace

bool FaceLook::Has(Extra e) const { return std::find(extras.begin(), extras.end(), e) != extras.end(); }

bool IsHumanMotif(const std::string& m) {
  return m == "girl" || m == "boy" || m == "woman" || m == "man" || m == "grandma" || m == "grandpa";
}

FaceLook ResolveFaceLook(const std::string& motif, const std::string& seedName, const PortraitTraits& t) {
  Rng rng(HashText(seedName) ^ 0x5EEDF00Dull);
  const Age age = AgeOf(motif);
  FaceLook look;
  look.elder = age == Age::Elder;
  // Every draw happens whether or not the catalog named the trait.
  look.shape = Chosen(t.shape, DrawShape(rng, age));
  look.eyes = Chosen(t.eyes, DrawEyes(rng, age));
  look.brows = Chosen(t.brows, DrawBrows(rng, Feminine(motif)));
  look.mouth = Chosen(t.mouth, DrawMouth(rng));
  // Light is listed twice, giving it two chances in four.
  look.skin = Chosen(t.skin, Pick(rng, {SkinTone::Light, SkinTone::Light, SkinTone::Warm, SkinTone::Tan}));
  look.hair = Chosen(t.hair, DrawHair(rng, motif));
  look.hairColor = Chosen(t.hairColor, DrawHairColour(rng, age));
  look.outfit = Chosen(t.outfit, DrawOutfit(rng, age));
  // No trait overrides the accent; it always comes from the seed.
  look.accent = Hex(Pick(rng, {0xFF5C85u, 0xFFC84Du, 0x7FC8F8u, 0xB08FF0u, 0x6FD3A8u}));
  // Extras come last because their number of draws varies with motif and hair, which would shift
  // anything drawn after them. They see the resolved hair, so an authored Buns rules out the
  // ornament that a drawn Long would get.
  std::vector<Extra> drawn = DrawExtras(rng, motif, look.hair);
  // An authored empty list counts as named and gives a face without extras.
  look.extras = t.extras ? *t.extras : drawn;
  return look;
}

// The order must match the enum's, because TraitsRecipe uses the enum value as an index; this
// holds for the lists below too.
const std::vector<std::string>& FaceShapeNames() {
  return Names<FaceShape>({"round", "oval", "long", "heart", "square", "chubby"});
}
const std::vector<std::string>& EyeStyleNames() {
  return Names<EyeStyle>({"dot", "round", "sparkle", "smiling", "almond", "sleepy", "wink"});
}
const std::vector<std::string>& BrowStyleNames() {
  return Names<BrowStyle>({"none", "soft", "straight", "raised", "arched", "thick"});
}
const std::vector<std::string>& MouthStyleNames() {
  return Names<MouthStyle>({"smile", "grin", "laugh", "flat", "smirk", "small", "cat"});
}
const std::vector<std::string>& SkinToneNames() { return Names<SkinTone>({"light", "warm", "tan"}); }
const std::vector<std::string>& HairStyleNames() {
  return Names<HairStyle>({"long", "buns", "bob", "ponytail", "wavy", "shoulder", "bun", "perm", "tuft", "sweep",
                           "spiky", "short", "crew", "balding"});
}
const std::vector<std::string>& OutfitNames() {
  return Names<Outfit>({"vee", "tee", "collar", "hoodie", "blazer", "cardigan"});
}
const std::vector<std::string>& ExtraNames() {
  return Names<Extra>({"lashes", "freckles", "wrinkles", "dimples", "mole", "glasses", "squareGlasses", "earrings",
                       "stubble", "moustache", "plaster", "headphones", "beret", "bow", "clip", "headband"});
}

// Writes nine comma-separated fields, with - for a trait left to the seed: naming only sleepy eyes
// gives -,sleepy,-,-,-,-,-,-,-.
std::string TraitsRecipe(const PortraitTraits& t) {
  std::string out;
  auto field = [&out](const auto& value, const std::vector<std::string>& names) {
    out += value ? names[static_cast<size_t>(*value)] : std::string("-");
    out += ",";
  };
  field(t.shape, FaceShapeNames());
  field(t.eyes, EyeStyleNames());
  field(t.brows, BrowStyleNames());
  field(t.mouth, MouthStyleNames());
  field(t.skin, SkinToneNames());
  field(t.hair, HairStyleNames());
  out += t.hairColor ? HexText(*t.hairColor) : std::string("-");
  out += ",";
  field(t.outfit, OutfitNames());
  // Each extra is followed by a plus, as in mole+bow+. An empty list writes nothing, which sets it
  // apart from the - of an unnamed one.
  if (t.extras) {
    for (Extra e : *t.extras) out += ExtraNames()[static_cast<size_t>(e)] + "+";
  } else {
    out += "-";
  }
  return out;
}

}  // namespace content_gen
