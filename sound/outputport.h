#ifndef OUTPUTPORT_H
#define OUTPUTPORT_H

#include <cstdint>

// What the sound output plays through, as far as the sound server says. Many outputs name no port
// (a virtual sink, a network sink, most USB devices): those are Unknown, and nothing is said of
// them.
enum class OutputPort { Unknown, Headphones, Speakers };

namespace OutputPorts {

// The active port of an output, from the type the sound server gives it (pa_device_port_type)
// and, where the type is unknown (servers before PulseAudio 14), from its name, such as ALSA's
// "analog-output-headphones" or Bluetooth's "headset-output". `name` may be null: no port.
OutputPort fromPort(const char *name, std::uint32_t type);

} // namespace OutputPorts

#endif
