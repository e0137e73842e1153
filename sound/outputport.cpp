/*
 * Maps an output's active port to headphones, speakers or unknown, by the port type the sound
 * server reports, or by words in the port's name when that type is unknown.
 */
#include "sound/outputport.h"

#include <pulse/def.h>

#include <cstring>

OutputPort OutputPorts::fromPort(const char *name, std::uint32_t type)
{
    switch (type) {
    case PA_DEVICE_PORT_TYPE_HEADPHONES:
    case PA_DEVICE_PORT_TYPE_HEADSET:
    case PA_DEVICE_PORT_TYPE_HANDSET:
    case PA_DEVICE_PORT_TYPE_EARPIECE:
        return OutputPort::Headphones;
    case PA_DEVICE_PORT_TYPE_SPEAKER:
        return OutputPort::Speakers;
    case PA_DEVICE_PORT_TYPE_UNKNOWN:
        break;
    default:
        // A line out, HDMI or S/PDIF may lead to either: only the listener knows.
        return OutputPort::Unknown;
    }
    if (!name)
        return OutputPort::Unknown;
    // Case-sensitive substring checks, so "analog-output-headphones" and "headset-output" both
    // match here.
    if (std::strstr(name, "headphone") || std::strstr(name, "headset"))
        return OutputPort::Headphones;
    if (std::strstr(name, "speaker"))
        return OutputPort::Speakers;
    return OutputPort::Unknown;
}
