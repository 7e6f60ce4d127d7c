#pragma once

namespace rules {

// The text size setting: one step smaller than the system's size, the system's size, larger and
// largest. Stored as the step number.
enum class TextStep { Smaller = -1, System = 0, Larger = 1, Largest = 2 };

// The step a stored number names; the system's size for any other number.
[[nodiscard]] TextStep textStepOf(int stored);

// How much larger than its design size text is drawn: the step's factor times the system's own
// text scale (kept within 0.8 to 2, so that a broken setting cannot make text unusable).
[[nodiscard]] double textScaleFor(TextStep step, double systemScale);

} // namespace rules
