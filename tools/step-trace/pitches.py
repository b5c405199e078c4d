# Per pitch, the first physics step whose ball state differs between two traces (a third argument prints them).
import sys
def pitches(fn):
    out=[];cur=[];prev=None
    for line in open(fn):
        f=line.split()
        if f[1]!='S' or f[3]!='Ball': continue
        st=int(f[2]); vals=f[4:]
        if prev is None or st!=prev+1:
            if cur: out.append(cur)
            cur=[]
        cur.append((st,vals)); prev=st
    if cur: out.append(cur)
    return out
a=pitches(sys.argv[1]); b=pitches(sys.argv[2])
print(len(a),len(b))
for i,(pa,pb) in enumerate(zip(a,b)):
    # align on first line equal
    n=min(len(pa),len(pb))
    d=next((j for j in range(n) if pa[j][1]!=pb[j][1]),None)
    print('pitch',i,len(pa),len(pb),'first diff at',d, 'start', pa[0][1][:3], pb[0][1][:3])
    if d is not None and (len(sys.argv)>3):
        for j in range(max(0,d-1),min(n,d+3)):
            print('  A',pa[j][0],' '.join(pa[j][1])); print('  B',pb[j][0],' '.join(pb[j][1]))
