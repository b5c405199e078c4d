# The first frame whose trace lines differ between two traces, the second one shifted by SHIFT frames.
import sys
def frames(fn):
    fr=[[]]
    for line in open(fn):
        f=line.split()
        if f[1]=='F': fr.append([' '.join(f[1:2]+f[3:])]); continue
        if f[1]=='S': fr[-1].append(' '.join(f[1:2]+f[3:])); continue
        fr[-1].append(' '.join(f[1:]))
    return fr
a=frames(sys.argv[1]); b=frames(sys.argv[2]); sh=int(sys.argv[3])
for i in range(int(sys.argv[4]) if len(sys.argv)>4 else 0, len(a)):
    j=i+sh
    if j>=len(b): break
    if a[i]!=b[j]:
        print('first differing frame: native',i,'web',j)
        for k in range(i-2,i+1):
            print('--- native frame',k); print('\n'.join(a[k][:60]))
            print('--- web frame',k+sh); print('\n'.join(b[k+sh][:60]))
        break
