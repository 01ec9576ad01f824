#include "platform/services/CurlHttpProbe.h"

#include <dlfcn.h>

#include <cctype>
#include <memory>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

// libcurl is opened when the first probe runs, not at every start: with what it links (TLS,
// Kerberos, LDAP, ...) it is two dozen shared libraries to load and relocate, and most runs
// never probe. Every function the probe calls, by its name after "curl_": one list for the table
// and the lookup.
#define SF_CURL_FUNCTIONS(X) \
    X(global_init) X(url) X(url_set) X(url_get) X(url_cleanup) X(free) X(easy_init) X(easy_setopt) X(easy_perform) \
    X(easy_getinfo) X(easy_strerror) X(easy_cleanup)

struct Curl {
#define SF_CURL_MEMBER(name) decltype(&curl_##name) name = nullptr;
    SF_CURL_FUNCTIONS(SF_CURL_MEMBER)
#undef SF_CURL_MEMBER
};

template <typename F>
bool Find(void* library, const char* name, F& to, std::string& missing) {
    to = reinterpret_cast<F>(dlsym(library, name));
    if (to == nullptr && missing.empty()) missing = name;
    return to != nullptr;
}

// The library, opened and set up once; null (said once in the log) when it cannot be had.
const Curl* CurlReady() {
    static std::once_flag once;
    static Curl curl;
    static bool ready = false;
    std::call_once(once, [] {
        // Kept open for the rest of the run: its global state lives until the process ends.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            Log::Line(std::string("The connectivity probe cannot load libcurl (") + (why ? why : "not found") +
                      "); the game counts as offline");
            return;
        }
        std::string missing;
#define SF_CURL_FIND(name) Find(library, "curl_" #name, curl.name, missing);
        SF_CURL_FUNCTIONS(SF_CURL_FIND)
#undef SF_CURL_FIND
        if (!missing.empty()) {
            Log::Line("The connectivity probe's libcurl has no " + missing + "; the game counts as offline");
            return;
        }
        ready = curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!ready) Log::Line("The connectivity probe could not set up libcurl; the game counts as offline");
    });
    return ready ? &curl : nullptr;
}

// Refusing the first bytes of the body ends the transfer there: the stream was opened and is
// closed unread.
size_t StopAtBody(char*, size_t, size_t, void*) { return 0; }

// Names under the reserved "invalid" domain never resolve (RFC 6761), so they are
// answered here without asking a name server.
bool ReservedInvalidHost(const Curl& curl, const std::string& address) {
    CURLU* url = curl.url();
    if (url == nullptr) return false;
    char* host = nullptr;
    bool invalid = false;
    if (curl.url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl.url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr) {
        std::string name(host);
        while (!name.empty() && name.back() == '.') name.pop_back();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        invalid = name == "invalid" || (name.size() > 8 && name.compare(name.size() - 8, 8, ".invalid") == 0);
    }
    curl.free(host);
    curl.url_cleanup(url);
    return invalid;
}

}  // namespace

CurlHttpProbe::CurlHttpProbe() : CurlHttpProbe(Timeouts{}) {}

CurlHttpProbe::CurlHttpProbe(Timeouts timeouts) : timeouts_(timeouts) {}

bool CurlHttpProbe::Open(const std::string& address) {
    if (address.empty()) return false;
    const Curl* curl = CurlReady();
    if (curl == nullptr) return false;
    if (ReservedInvalidHost(*curl, address)) {
        Log::Line("The connectivity probe could not open " + address + ": the name does not resolve");
        return false;
    }
    const auto cleanup = [curl](CURL* easy) { curl->easy_cleanup(easy); };
    const std::unique_ptr<CURL, decltype(cleanup)> easy(curl->easy_init(), cleanup);
    if (!easy) return false;
    CURL* e = easy.get();
    curl->easy_setopt(e, CURLOPT_URL, address.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    // No signals: the time-outs must also hold off the main thread, and name lookups with them.
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &StopAtBody);
    const CURLcode result = curl->easy_perform(e);
    long status = 0;
    curl->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // A write error is our own stop at the body; any other error is a failure to open.
    const bool opened = (result == CURLE_OK || result == CURLE_WRITE_ERROR) && status >= 200 && status < 400;
    if (!opened && result != CURLE_OK && result != CURLE_WRITE_ERROR)
        Log::Line("The connectivity probe could not open " + address + ": " + curl->easy_strerror(result));
    else if (!opened)
        Log::Line("The connectivity probe got status " + std::to_string(status) + " from " + address);
    return opened;
}

}  // namespace platform
