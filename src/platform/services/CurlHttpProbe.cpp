#include "platform/services/CurlHttpProbe.h"

#include <cctype>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

bool CurlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

// Refusing the first bytes of the body ends the transfer there: the stream was opened and is
// closed unread.
size_t StopAtBody(char*, size_t, size_t, void*) { return 0; }

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Names under the reserved "invalid" domain never resolve (RFC 6761), so they are
// answered here without asking a name server.
bool ReservedInvalidHost(const std::string& address) {
    CURLU* url = curl_url();
    if (url == nullptr) return false;
    char* host = nullptr;
    bool invalid = false;
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr) {
        std::string name(host);
        while (!name.empty() && name.back() == '.') name.pop_back();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        invalid = name == "invalid" || (name.size() > 8 && name.compare(name.size() - 8, 8, ".invalid") == 0);
    }
    curl_free(host);
    curl_url_cleanup(url);
    return invalid;
}

}  // namespace

CurlHttpProbe::CurlHttpProbe() : CurlHttpProbe(Timeouts{}) {}

CurlHttpProbe::CurlHttpProbe(Timeouts timeouts) : timeouts_(timeouts) {}

bool CurlHttpProbe::Open(const std::string& address) {
    if (address.empty() || !CurlReady()) return false;
    if (ReservedInvalidHost(address)) {
        Log::Line("The connectivity probe could not open " + address + ": the name does not resolve");
        return false;
    }
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return false;
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    // No signals: the time-outs must also hold off the main thread, and name lookups with them.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &StopAtBody);
    const CURLcode result = curl_easy_perform(e);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // A write error is our own stop at the body; any other error is a failure to open.
    const bool opened = (result == CURLE_OK || result == CURLE_WRITE_ERROR) && status >= 200 && status < 400;
    if (!opened && result != CURLE_OK && result != CURLE_WRITE_ERROR)
        Log::Line("The connectivity probe could not open " + address + ": " + curl_easy_strerror(result));
    else if (!opened)
        Log::Line("The connectivity probe got status " + std::to_string(status) + " from " + address);
    return opened;
}

}  // namespace platform
