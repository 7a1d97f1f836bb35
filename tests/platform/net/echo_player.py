"""Takes a seat in the room "ECHO" at the given address, and raises every event once more."""

import asyncio
import json
import sys

import websockets


async def play(url):
    async with websockets.connect(url.replace("http", "ws", 1) + "/v1/rooms") as server:
        await server.send(json.dumps({"op": "hello", "version": "1"}))
        await server.send(json.dumps({"op": "join", "name": "ECHO", "nickname": "Python"}))
        async for text in server:
            message = json.loads(text)
            if message["op"] == "event":
                await server.send(json.dumps(message))


asyncio.run(play(sys.argv[1]))
