/*
 * Asks the browser whether an address can be reached, without blocking the page. Open returns the
 * latest known answer and starts a new request unless one is pending, so the first call for an
 * address gives false and a later one sees the outcome.
 */
#include "platform/services/FetchHttpProbe.h"

#include <emscripten.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

// 1 reached, 0 not (yet); -1 an address the probe does not ask. The requests' state lives on the
// page, keyed by address, so a request outlives the call that started it.
EM_JS(int, sf_fetch_probe, (const char* addressText, int timeoutMs), {
    var address = UTF8ToString(addressText);
    var url;
    try {
        url = new URL(address);
    } catch (e) {
        return -1;
    }
    var host = url.hostname.toLowerCase();
    while (host.endsWith(".")) host = host.slice(0, -1);
    if ((url.protocol !== "http:" && url.protocol !== "https:") || host === "invalid" || host.endsWith(".invalid"))
        return -1;
    var probes = Module.sfProbes = Module.sfProbes || {};
    var probe = probes[address] = probes[address] || {answer: 0, pending: false};
    if (!probe.pending) {
        probe.pending = true;
        var controller = new AbortController();
        var timer = setTimeout(function() { controller.abort(); }, timeoutMs);
        // In no-cors mode a cross-origin response is opaque and hides its status, so such a
        // response counts as reached, even a 404.
        fetch(url.href, {mode: "no-cors", cache: "no-store", redirect: "follow", signal: controller.signal})
            .then(function(response) { probe.answer = response.type === "opaque" || response.ok ? 1 : 0; })
            .catch(function() { probe.answer = 0; })
            .finally(function() {
                clearTimeout(timer);
                // Runs after success and failure alike; otherwise this address would never be
                // asked again.
                probe.pending = false;
            });
    }
    return probe.answer;
});

}  // namespace

bool FetchHttpProbe::Open(const std::string& address) {
    if (address.empty()) return false;
    const int answer = sf_fetch_probe(address.c_str(), static_cast<int>(timeout_.count()));
    // An answer of 0 is not logged, since the request may simply not have finished yet.
    if (answer < 0) Log::Line("The connectivity probe does not ask " + address + ": not a reachable web address");
    return answer > 0;
}

}  // namespace platform
