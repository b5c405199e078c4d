// What the page's sound output carries. SDL plays through a ScriptProcessorNode wired to the context's
// destination, and fills each block's output buffer in the node's audioprocess handler: the test wraps
// every such handler the page sets, so that after SDL has written a block its loudest sample is noted.
// A suspended context processes no blocks at all.
'use strict';

const { run } = require('./game');

// A sample this far from zero is sound; SDL writes exact zeros for silence.
const AUDIBLE = 0.01;

// Installs the tap in `page` before any of its scripts run.
async function listen(page) {
  await page.evaluateOnNewDocument(() => {
    const blocks = [];
    window.sluggerSoundBlocks = blocks;
    const create = AudioContext.prototype.createScriptProcessor;
    const setHandler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess').set;
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      Object.defineProperty(node, 'onaudioprocess', {
        configurable: true,
        set(handler) {
          setHandler.call(node, (event) => {
            handler(event);
            const output = event.outputBuffer;
            let peak = 0;
            for (let c = 0; c < output.numberOfChannels; c++) {
              for (const sample of output.getChannelData(c)) peak = Math.max(peak, Math.abs(sample));
            }
            blocks.push({ peak, hidden: document.hidden });
          });
        },
      });
      return node;
    };
  });
}

// The sound since block `from` (0: since the page loaded): how many blocks, the loudest sample, how many
// blocks were audible and how many of those came while the page was hidden; `mark` is where the next look
// starts.
function since(page, from = 0) {
  return run(page, (first, audibleFrom) => {
    const blocks = window.sluggerSoundBlocks.slice(first);
    const audible = blocks.filter((b) => b.peak >= audibleFrom);
    return {
      mark: first + blocks.length,
      blocks: blocks.length,
      peak: blocks.reduce((loudest, b) => Math.max(loudest, b.peak), 0),
      audible: audible.length,
      audibleHidden: audible.filter((b) => b.hidden).length,
    };
  }, from, AUDIBLE);
}

// The state of SDL's AudioContext ("suspended", "running"), or null before the game has opened its sound.
function contextState(page) {
  return run(page, () => (window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null));
}

module.exports = { AUDIBLE, listen, since, contextState };
