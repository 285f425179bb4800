/*
 * Checks touched room with zero address space, then makes address space; any failure shows the
 * message.
 */
#include "platform/windowroom.h"

#include "platform/messageboxes.h"
#include "platform/messagereserve.h"

namespace platform {

bool roomForWindow(Room room) {
    if (haveRoom(Room{0, room.touched}) && makeWindowRoom(room.addressSpace))
        return true;
    showOutOfMemory();
    return false;
}

} // namespace platform
