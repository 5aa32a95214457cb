-- The board calls as the game makes them, for wrk: each request is signed afresh, as a player's would be.
--
--   wrk -c200 -d20s -s bench/boards.lua ADDRESS -- KIND PREFIX SIGN PLAYERS MAP...
--
-- KIND is "fetch" (a board read), "post" (a time post with the player's credential) or "floor" (a path that nothing
-- serves, to show what the HTTP layer alone costs under the same load). PREFIX is the boards' path, ending in "/";
-- SIGN the signing constant; PLAYERS how many of the bench's players 0, 1, ... the boards know (each id its number
-- in 12 hexadecimal digits, its token the id after 52 zeros, as services.py makes them). KIND@RATE (say post@2500)
-- paces each of wrk's threads to RATE calls a second, so the run's rate is that times -t, given enough connections:
-- each connection that is free takes the next of the thread's slots and waits for it, and wrk times a call from its
-- sending, so the wait is not in the latency. The first call of each connection goes at once. The figures of all
-- threads come out as one line of JSON when the run ends.

local bit = require("bit")
local ffi = require("ffi")
local band, bor, bxor, bnot, rol, tobit = bit.band, bit.bor, bit.bxor, bit.bnot, bit.rol, bit.tobit

-- MD5, on the 32-bit words of LuaJIT's bit library, in which every sum has to be folded back.
local shifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21}
local sines = {}
for i = 0, 63 do sines[i] = tobit(math.floor(math.abs(math.sin(i + 1)) * 4294967296)) end

local function md5_hex(message)
    local length = #message
    local bits = length * 8
    message = message .. "\128" .. string.rep("\0", (55 - length) % 64)
    for i = 0, 7 do message = message .. string.char(math.floor(bits / 2 ^ (8 * i)) % 256) end

    local a0, b0, c0, d0 = tobit(0x67452301), tobit(0xefcdab89), tobit(0x98badcfe), tobit(0x10325476)
    local words = {}
    for chunk = 1, #message, 64 do
        for j = 0, 15 do
            local p = chunk + 4 * j
            local w1, w2, w3, w4 = message:byte(p, p + 3)
            words[j] = bor(w1, bit.lshift(w2, 8), bit.lshift(w3, 16), bit.lshift(w4, 24))
        end
        local a, b, c, d = a0, b0, c0, d0
        for i = 0, 63 do
            local f, g
            if i < 16 then
                f, g = bor(band(b, c), band(bnot(b), d)), i
            elseif i < 32 then
                f, g = bor(band(d, b), band(bnot(d), c)), (5 * i + 1) % 16
            elseif i < 48 then
                f, g = bxor(b, c, d), (3 * i + 5) % 16
            else
                f, g = bxor(c, bor(b, bnot(d))), (7 * i) % 16
            end
            f = tobit(f + a + sines[i] + words[g])
            a, d, c = d, c, b
            b = tobit(b + rol(f, shifts[i + 1]))
        end
        a0, b0, c0, d0 = tobit(a0 + a), tobit(b0 + b), tobit(c0 + c), tobit(d0 + d)
    end
    return bit.tohex(bit.bswap(a0)) .. bit.tohex(bit.bswap(b0)) .. bit.tohex(bit.bswap(c0)) .. bit.tohex(bit.bswap(d0))
end

local alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

local function base64(text)
    local out = {}
    for i = 1, #text, 3 do
        local x, y, z = text:byte(i, i + 2)
        local n = x * 65536 + (y or 0) * 256 + (z or 0)
        local quad = {}
        for k = 3, 0, -1 do
            local index = math.floor(n / 64 ^ k) % 64
            quad[#quad + 1] = alphabet:sub(index + 1, index + 1)
        end
        if not y then quad[3], quad[4] = "=", "=" elseif not z then quad[4] = "=" end
        out[#out + 1] = table.concat(quad)
    end
    return table.concat(out)
end

local function escaped(text)
    return (text:gsub("[^%w%-%._~]", function(c) return string.format("%%%02X", c:byte()) end))
end

local function query(pairs)
    local parts = {}
    for _, pair in ipairs(pairs) do parts[#parts + 1] = pair[1] .. "=" .. escaped(pair[2]) end
    return table.concat(parts, "&")
end

-- wrk's Lua has a clock of whole seconds only.
ffi.cdef [[
    struct bench_timespec { long seconds; long nanoseconds; };
    int clock_gettime(int clock, struct bench_timespec* time);
]]
local CLOCK_MONOTONIC = 1
local now_buffer = ffi.new("struct bench_timespec")

local function now_ms()
    ffi.C.clock_gettime(CLOCK_MONOTONIC, now_buffer)
    return tonumber(now_buffer.seconds) * 1000 + tonumber(now_buffer.nanoseconds) / 1e6
end

local kind, prefix, sign, players, maps
local interval_ms, next_slot_ms  -- the pace of this thread, when one is asked for
calls, refused = 0, 0  -- globals, which the summary reads from each thread

-- A thread that fell behind does not hurry to catch up: its next slot is never in the past.
function paced_delay()
    local now = now_ms()
    local slot = math.max(next_slot_ms, now)
    next_slot_ms = slot + interval_ms
    return math.floor(slot - now)
end

function init(args)
    kind, prefix, sign, players = args[1], args[2], args[3], tonumber(args[4])
    local rate
    kind, rate = kind:match("^([^@]+)@?(%d*)$")
    if rate ~= "" then
        interval_ms = 1000 / tonumber(rate)
        next_slot_ms = now_ms()
        -- wrk asks for delays only of a script that has this function once init has run.
        delay = paced_delay
    end
    maps = {}
    for i = 5, #args do maps[#maps + 1] = args[i] end
    assert(md5_hex("") == "d41d8cd98f00b204e9800998ecf8427e", "MD5 of nothing")
    assert(md5_hex(string.rep("a", 64)) == "014842d480b571495a4a0363793f7367", "MD5 of a whole block")
    math.randomseed(os.time() + tonumber(tostring({}):match("0x(%x+)"), 16) % 100000)
end

function request()
    local user = string.format("%012x", math.random(0, players - 1))
    local member, map, stamp = user .. "_Runner", maps[math.random(#maps)], tostring(os.time() * 1000)
    if kind == "fetch" then
        local signature = md5_hex(map .. member .. stamp .. sign)
        local path = prefix .. "PruvLbG?" ..
            query({{"MapId", map}, {"Member", member}, {"Timestamp", stamp}, {"Sign", signature}})
        return wrk.format("GET", path)
    elseif kind == "post" then
        local score = tostring(math.random(5000, 120000))
        local signature = md5_hex("Time" .. map .. score .. member .. stamp .. sign)
        local path = prefix .. "PruvLbR?" .. query({{"LbType", "Time"}, {"MapId", map}, {"Score", score},
            {"Member", member}, {"Timestamp", stamp}, {"Sign", signature}})
        return wrk.format("GET", path, {Authorization = "Basic " .. base64(user .. ":" .. string.rep("0", 52) .. user)})
    end
    return wrk.format("GET", prefix .. "Nothing?" .. query({{"MapId", map}, {"Timestamp", stamp}}))
end

function response(status, headers, body)
    calls = calls + 1
    if status == 200 then return end
    -- The first answer of each thread that is not a success says why.
    if refused == 0 and kind ~= "floor" then io.stderr:write(status, " ", body, "\n") end
    refused = refused + 1
end

local threads = {}

function setup(thread)
    threads[#threads + 1] = thread
end

function done(summary, latency)
    local answered, refusals = 0, 0
    for _, thread in ipairs(threads) do
        answered = answered + thread:get("calls")
        refusals = refusals + thread:get("refused")
    end
    local errors = summary.errors
    io.write(string.format('{"requests": %d, "answered": %d, "refused": %d, "broken": %d, "seconds": %.3f, ' ..
        '"p50_ms": %.3f, "p99_ms": %.3f, "max_ms": %.3f}\n', summary.requests, answered, refusals,
        errors.connect + errors.read + errors.write + errors.timeout, summary.duration / 1e6,
        latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000))
end
