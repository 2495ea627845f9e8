#pragma once

namespace engine {
class Slider;
}

// Every change of a volume writes the save, so a drag moves it in steps. This is the one for a slider's value.
float SteppedVolume(float value);
// Sets the sliders to the saved volumes, and from then on applies and saves what they are moved to.
void BindVolumeSliders(engine::Slider& music, engine::Slider& sound);
