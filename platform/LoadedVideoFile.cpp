/*
 * Forwards the making of a video to functions found by name in a shared library. Opening loads the
 * first candidate that has all five entry points, then asks it for a file handle, which convert,
 * encode and finish pass back to it. The object holds both the handle and the library, and closes
 * the file before it lets go of the library.
 */
#include "LoadedVideoFile.h"

#include "ModuleCandidates.h"

#include <dlfcn.h>
#include <system_error>

// The signatures pass std::string and VideoFrame by address, so the library has to be built with a
// matching standard library and the same VideoFrame layout as the program.
struct LoadedVideoFile::Module {
    using Open = void* (*)(const char*, int, int, int, int, std::string*);
    using Convert = bool (*)(void*, const VideoFrame*, std::string*);
    using Step = bool (*)(void*, std::string*);
    using Close = void (*)(void*);

    struct Unload {
        void operator()(void* library) const { ::dlclose(library); }
    };

    std::unique_ptr<void, Unload> handle;
    Open open = nullptr;
    Convert convert = nullptr;
    Step encode = nullptr;
    Step finish = nullptr;
    Close close = nullptr;

    static std::shared_ptr<const Module> load(std::string& error);

private:
    // dlsym matches the name alone, so a signature changed on one side only would still be found
    // here.
    template <typename Function> bool find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(::dlsym(handle.get(), name));
        return function != nullptr;
    }
    bool findEntries() {
        return find(open, "murvale_video_file_open") &&
               find(convert, "murvale_video_file_convert") &&
               find(encode, "murvale_video_file_encode") &&
               find(finish, "murvale_video_file_finish") && find(close, "murvale_video_file_close");
    }
};

// Loaded with its own symbols kept to itself; never unmapped, so that what FFmpeg's libraries
// leave behind at exit stays readable to the leak checker.
auto LoadedVideoFile::Module::load(std::string& error) -> std::shared_ptr<const Module> {
    // Each failed candidate overwrites this, so the final error tells of the last one tried.
    std::string why = "no video module was found";
    for (const std::filesystem::path& candidate : moduleCandidates()) {
        auto module = std::make_shared<Module>();
        module->handle.reset(::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
        if (!module->handle) {
            // The text belongs to the loader and a later call may overwrite it, so why takes a
            // copy.
            const char* reason = ::dlerror();
            why = reason ? reason : candidate.string() + " cannot be loaded";
            continue;
        }
        if (module->findEntries())
            return module;
        // The incomplete library's handle is closed as module goes out of scope, and the next
        // candidate gets its turn.
        why = candidate.string() + " lacks the video entry points";
    }
    error = "Videos cannot be made here: " + why + ".";
    return nullptr;
}

std::vector<std::filesystem::path> LoadedVideoFile::moduleCandidates() {
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    return ::moduleCandidates(MURVALE_VIDEO_MODULE_FROM_PROGRAM,
                              MURVALE_VIDEO_MODULE_IN_BUILD_TREE);
}

std::unique_ptr<LoadedVideoFile> LoadedVideoFile::open(const std::filesystem::path& output,
                                                       VideoEncoder::Container container, int width,
                                                       int height, int framesPerSecond,
                                                       std::string& error) {
    std::shared_ptr<const Module> module = Module::load(error);
    if (!module)
        return nullptr;
    // The container crosses as its number, so the enum's values must agree on both sides.
    void* file = module->open(output.c_str(), static_cast<int>(container), width, height,
                              framesPerSecond, &error);
    if (!file)
        return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<LoadedVideoFile>(new LoadedVideoFile(std::move(module), file));
}

LoadedVideoFile::LoadedVideoFile(std::shared_ptr<const Module> module, void* file)
    : module_(std::move(module)), file_(file) {}

LoadedVideoFile::~LoadedVideoFile() {
    // Closes the file even when finish was never called.
    module_->close(file_);
}

bool LoadedVideoFile::convert(const VideoFrame& frame, std::string& error) {
    return module_->convert(file_, &frame, &error);
}

bool LoadedVideoFile::encode(std::string& error) {
    return module_->encode(file_, &error);
}

bool LoadedVideoFile::finish(std::string& error) {
    return module_->finish(file_, &error);
}
