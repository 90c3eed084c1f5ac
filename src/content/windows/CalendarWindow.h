#pragma once

namespace platform {
class GameObject;
}

// The calendar window ("CalendarScreen", its portrait, landscape and tablet-landscape layouts under one
// CalendarScreen) and the medal collection ("CollectionScreen"), both inactive under the holder.
platform::GameObject* BuildCalendarScreen(platform::GameObject* holder);
platform::GameObject* BuildCollectionScreen(platform::GameObject* holder);
