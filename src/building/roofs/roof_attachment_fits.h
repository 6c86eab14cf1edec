// What the roofs tell the user when a change left attachments without room.
#pragma once

// "The roof is either not large enough ...": shown once after skylights or dormer cut-outs were
// removed because no plane of their roof holds them any more.
void ShowRoofAttachmentsRemovedMessage();
