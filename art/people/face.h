#pragma once

#include "kit/canvas.h"

namespace isles::art {

// Faces are drawn round the centre of the head at the origin: crown at y -28, eyes at -2, chin at 26,
// cheeks 20 to each side.

enum class Mood { calm, resolute, angry, happy };

// The shapes that tell one face from another.
enum class Eyes { almond, round, narrow, hooded };
enum class Brows { line, arched, bushy, painted }; // painted: soft court smudges high on the brow
enum class Nose { hook, button, straight, broad };

struct FaceStyle {
    Colour skin = ink::skin;
    Colour iris = ink::bark;
    Colour lips = transparent; // painted lips; none leaves a line
    double eyeWidth = 8;
    double eyeHeight = 3.6;
    double eyeTilt = 0; // raises the outer corners
    double browWeight = 1.6;
    double browTilt = 0; // raises the outer ends
    bool lashes = false;
    double jaw = 1;  // wider and squarer above 1
    double chin = 1; // a rounder, broader chin above 1, a pointed one below
    Colour cheeks = transparent;
    Eyes eyes = Eyes::almond;
    Brows brows = Brows::line;
    Nose nose = Nose::hook;
    Colour brow = ink::sumi;
    double eyeSpacing = 9; // from the middle of the face to the middle of each eye
    double mouthWidth = 1;
    double age = 0; // 0 to 1: the lines under the eyes, at their corners and beside the mouth
    bool freckles = false;
};

// The bare head: face, ears and neck, lit from the upper left.
void headSkin(Canvas& c, const FaceStyle& face);

// The shadow that hair or a band over the brow casts down on the face below it.
void castShadow(Canvas& c, const FaceStyle& face, const Outline& caster);

// Eyes, brows, nose and mouth for the mood.
void features(Canvas& c, const FaceStyle& face, Mood mood);

} // namespace isles::art
