#!/usr/bin/env python3
"""Writes tiny acoustic keyword models for the lane's tests into the folder given.

They honour the lane's tensor contract, and the score follows the energy of the audio: the mel
model gives every 160-sample frame ten times its mean square in all 32 bins, the embedding model
averages its patch, and the classifier averages the sixteen embeddings and undoes the lane's
offset, so the score is twice the mean square of the newest audio (0.5 for a constant 0.5). The
weights are powers of two, so a constant input gives an exact score.

Folders written: "models" (all three), "short_mel" (a mel model giving 195 frames, with the same
embedding and classifier).
"""
import os
import sys

import onnx
from onnx import TensorProto, helper

OPSET = [helper.make_opsetid("", 13)]


def save(graph, path):
    built = helper.make_model(graph, opset_imports=OPSET)
    built.ir_version = 7
    onnx.checker.check_model(built)
    onnx.save(built, path)


def mel(path, frames):
    used = frames * 160
    audio = helper.make_tensor_value_info("audio", TensorProto.FLOAT, [1, "samples"])
    out = helper.make_tensor_value_info("mel", TensorProto.FLOAT, [1, 1, frames, 32])
    initializers = [
        helper.make_tensor("starts", TensorProto.INT64, [1], [0]),
        helper.make_tensor("ends", TensorProto.INT64, [1], [used]),
        helper.make_tensor("axes", TensorProto.INT64, [1], [1]),
        helper.make_tensor("frame_shape", TensorProto.INT64, [4], [1, 1, frames, 160]),
        # 10 / 160 = 1 / 16: exact.
        helper.make_tensor("weights", TensorProto.FLOAT, [160, 32], [1.0 / 16.0] * (160 * 32)),
    ]
    nodes = [
        helper.make_node("Slice", ["audio", "starts", "ends", "axes"], ["kept"]),
        helper.make_node("Reshape", ["kept", "frame_shape"], ["framed"]),
        helper.make_node("Mul", ["framed", "framed"], ["squares"]),
        helper.make_node("MatMul", ["squares", "weights"], ["mel"]),
    ]
    save(helper.make_graph(nodes, "mel", [audio], [out], initializer=initializers), path)


def embedding(path):
    mels = helper.make_tensor_value_info("mels", TensorProto.FLOAT, [1, 76, 32, 1])
    out = helper.make_tensor_value_info("embedding", TensorProto.FLOAT, [1, 96])
    initializers = [helper.make_tensor("spread", TensorProto.FLOAT, [1, 96], [1.0] * 96)]
    nodes = [
        helper.make_node("ReduceMean", ["mels"], ["mean"], axes=[1, 2, 3], keepdims=0),
        helper.make_node("Unsqueeze", ["mean", "one"], ["column"]),
        helper.make_node("Mul", ["column", "spread"], ["embedding"]),
    ]
    initializers.append(helper.make_tensor("one", TensorProto.INT64, [1], [1]))
    save(helper.make_graph(nodes, "embedding", [mels], [out], initializer=initializers), path)


def classifier(path):
    embeddings = helper.make_tensor_value_info("embeddings", TensorProto.FLOAT, [1, 16, 96])
    out = helper.make_tensor_value_info("score", TensorProto.FLOAT, [1])
    initializers = [
        helper.make_tensor("offset", TensorProto.FLOAT, [1], [2.0]),
        helper.make_tensor("gain", TensorProto.FLOAT, [1], [2.0]),
    ]
    nodes = [
        helper.make_node("ReduceMean", ["embeddings"], ["mean"], axes=[1, 2], keepdims=0),
        helper.make_node("Sub", ["mean", "offset"], ["energy"]),
        helper.make_node("Mul", ["energy", "gain"], ["score"]),
    ]
    save(helper.make_graph(nodes, "classifier", [embeddings], [out], initializer=initializers), path)


def folder(root, name, frames):
    path = os.path.join(root, name)
    os.makedirs(path, exist_ok=True)
    mel(os.path.join(path, "NolvarMelSpectrogram.onnx"), frames)
    embedding(os.path.join(path, "NolvarSpeechEmbedding.onnx"))
    classifier(os.path.join(path, "NolvarAcousticV2.onnx"))


def main():
    root = sys.argv[1]
    folder(root, "models", 200)
    folder(root, "short_mel", 195)


if __name__ == "__main__":
    main()
