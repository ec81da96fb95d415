// Sounds on SDL's audio queue. One output device is opened on first use, in
// the format of the first sound, and kept for the life of the process; the
// program's sounds share that format, so they are queued as they are loaded
// and SDL's audio thread only copies samples out. Without a device the calls
// do nothing, and the program goes on silently.
//
// The device is opened on a thread of its own: loading SDL, its drivers and
// the device takes a while, and a conversion that starts its sound must not
// wait for it before it writes its page. A sound asked for while the device is
// opening plays as soon as it is open; a later one takes its place, as it
// would cut it on an open device. Only a call that waits for its sound to end
// waits for the device too.
#include "platform/linux/sound_lookup.h"
#include "platform/linux/sound_output.h"
#include "platform/platform.h"

#include <QApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace fs = std::filesystem;
using sound::openOutput;
using sound::Output;
using sound::queueSound;
using sound::startAudio;
using sound::waitUntilPlayed;
using sound::Wave;

namespace {

// How long a sound the caller waits for waits for the device to open: far
// longer than loading SDL and opening a device take on a slow machine.
constexpr std::chrono::seconds kLongestOpen{3};

// The user still hears that something happened: the desktop's alert sound
// stands in for one that cannot be played. Asked for from any thread, it rings
// on the window's.
void ringAlert()
{
    QCoreApplication *app = QCoreApplication::instance();
    // beep() needs a GUI application; without one there is no desktop to ask.
    if (qobject_cast<QApplication *>(app) == nullptr)
        return;
    if (QThread::currentThread() == app->thread())
        QApplication::beep();
    else
        QMetaObject::invokeMethod(
            app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

// The device, and the sounds asked for while it was opening. Never destroyed:
// the opening thread may outlive everything else.
struct Device {
    std::mutex lock;
    std::condition_variable changed;
    bool open = false; // the attempt is over, whether or not a device opened
    Output out;
    // The sound whose format the device is to take: the first asked for
    // (the latest while none has loaded), and one that would not load.
    std::optional<fs::path> formatFrom, refused;
    std::optional<fs::path> waiting; // to play as soon as the device is open
};

// Loads SDL, then opens the device in the format of the first sound asked for
// that loads, and plays the sound waiting for it.
void openDevice(Device &device)
{
    const sdl::Audio *sdl = startAudio();
    Output out;
    while (sdl != nullptr) {
        std::unique_lock hold(device.lock);
        device.changed.wait(hold, [&device] { return device.formatFrom.has_value(); });
        const fs::path file = *device.formatFrom;
        hold.unlock();
        const Wave wave(*sdl, file);
        if (wave.loaded()) {
            out = openOutput(*sdl, wave);
            break;
        }
        hold.lock();
        if (device.waiting == file)
            device.waiting.reset();
        // The sound waiting to play, if another, gives the format instead.
        if (device.formatFrom == file)
            device.formatFrom = device.waiting;
        device.refused = file;
        device.changed.notify_all();
        hold.unlock();
        ringAlert();
    }
    const std::lock_guard hold(device.lock);
    // Queued under the lock, so that no sound asked for after it can go first.
    if (device.waiting && out.device != 0 && !queueSound(out, Wave(*out.sdl, *device.waiting)))
        ringAlert();
    device.waiting.reset();
    device.out = out;
    device.open = true;
    device.changed.notify_all();
}

// SDL keeps state for each thread that calls it and frees none of it when a
// thread it did not start ends; so the thread that opened the device does not
// end: it sleeps for the rest of the process.
void openDeviceAndStay(Device &device)
{
    openDevice(device);
    std::mutex never;
    std::condition_variable unsignalled;
    std::unique_lock asleep(never);
    unsignalled.wait(asleep, [] { return false; });
}

// One attempt per process: a machine without sound does not pay for a failed
// open on every call.
Device &device()
{
    static Device *const started = [] {
        auto *device = new Device;
        std::thread(openDeviceAndStay, std::ref(*device)).detach();
        return device;
    }();
    return *started;
}

// The device, while it opens, takes its format from `file`.
void offerFormat(Device &device, const fs::path &file)
{
    device.formatFrom = file;
    device.refused.reset();
    device.changed.notify_all();
}

BOOL play(const Output &out, const fs::path &file, UINT flags)
{
    if (out.device == 0)
        return 0;
    if (!queueSound(out, Wave(*out.sdl, file))) {
        ringAlert();
        return 0;
    }
    if ((flags & SND_ASYNC) == 0)
        waitUntilPlayed(out);
    return 1;
}

} // namespace

BOOL sndPlaySoundA(const char *name, UINT flags)
{
    Device &dev = device();
    std::optional<fs::path> file = name ? sound::findSound(name, sound::soundFolders()) : std::nullopt;
    std::unique_lock hold(dev.lock);
    if (name == nullptr) {
        // No name stops the sound that is playing, or the one waiting to.
        dev.waiting.reset();
        if (dev.open && dev.out.device != 0)
            dev.out.sdl->ClearQueuedAudio(dev.out.device);
        return 0;
    }
    if (!file) {
        hold.unlock();
        ringAlert();
        return 0;
    }
    if (!dev.open && (flags & SND_ASYNC) != 0) {
        // While the device opens, the sound waits for it in place of any other.
        if (!dev.formatFrom)
            offerFormat(dev, *file);
        dev.waiting = std::move(file);
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLongestOpen;
    while (!dev.open && dev.refused != file) {
        if (!dev.formatFrom)
            offerFormat(dev, *file);
        if (dev.changed.wait_until(hold, deadline) == std::cv_status::timeout)
            break;
    }
    if (!dev.open) {
        // A sound server that took the connection and never answers keeps
        // the device opening for ever: the program goes on without it. A
        // sound that is no wave file has had its alert already.
        const bool refused = dev.refused == file;
        if (dev.formatFrom == file)
            dev.formatFrom.reset();
        hold.unlock();
        if (!refused)
            ringAlert();
        return 0;
    }
    const Output out = dev.out;
    hold.unlock();
    return play(out, *file, flags);
}

} // namespace platform
