// Where the acoustic keyword lane stands in the wake-word detector's current session.
#pragma once

enum class WakeWordAcousticLaneState { idle, loading, ready, unavailable };
