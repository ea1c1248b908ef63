#pragma once

// Drawing quality of vector rasterising (anti-aliasing and bitmap smoothing).
enum class StageQuality { LOW, MEDIUM, HIGH, BEST };
